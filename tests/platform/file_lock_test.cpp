#include "platform/file_lock.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

TEST(HoldFileExclusively, OneHolderAtATimeUntilItLetsGo)
{
    TempFolder folder;
    const std::string path = folder.file("archive.lock");
    platform::FileLockHandle first = platform::holdFileExclusively(path);
    ASSERT_TRUE(first);
    // Created when missing.
    EXPECT_EQ(platform::pathType(path), platform::PathType::file);
    EXPECT_FALSE(platform::holdFileExclusively(path));
    first.reset();
    platform::FileLockHandle second = platform::holdFileExclusively(path);
    EXPECT_TRUE(second);
}

TEST(RemoveHeldFile, RemovesTheFileAndLetsGoOfTheHold)
{
    TempFolder folder;
    const std::string path = folder.file("old.jsa.lock");
    platform::FileLockHandle held = platform::holdFileExclusively(path);
    ASSERT_TRUE(held);
    EXPECT_TRUE(platform::removeHeldFile(std::move(held), path));
    EXPECT_EQ(platform::pathType(path), platform::PathType::missing);
    // Let go: the next holder makes the file anew.
    EXPECT_TRUE(platform::holdFileExclusively(path));
}

TEST(HoldFileExclusively, FailsWhereNoFileCanBeMade)
{
    TempFolder folder;
    const std::string blocker = folder.writeFile("blocker", "");
    EXPECT_FALSE(platform::holdFileExclusively(blocker + platform::pathSeparator() + "a.lock"));
    EXPECT_FALSE(platform::holdFileExclusively(folder.path()));
}

}  // namespace
