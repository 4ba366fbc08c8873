#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/temp_folder.h"

namespace {

mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A packed copy of a launcher must stay runnable.
TEST(ReplaceFileContent, CarriesTheModelsExecuteBits)
{
    TempFolder folder;
    std::string model = folder.writeFile("tarn", "");
    std::string target = folder.writeFile("tool", "");
    ASSERT_EQ(chmod(model.c_str(), 0750), 0);
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(platform::replaceFileContent(target, "packed", model));
    EXPECT_EQ(permissionsOf(target), 0750u);
}

// Without a model, as for a file written for the first time.
TEST(ReplaceFileContent, GivesANewFileTheDefaultPermissions)
{
    TempFolder folder;
    mode_t saved = umask(027);
    bool replaced = platform::replaceFileContent(folder.file("tool.ini"), "[s]\n", "");
    umask(saved);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(permissionsOf(folder.file("tool.ini")), 0640u);
}

}  // namespace
