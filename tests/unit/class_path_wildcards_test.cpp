#include "vmhost/class_path_wildcards.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// A folder "lib" with JARs in both letter cases, files that are no JARs, a
// folder named like a JAR and one with a JAR below it; and an empty "none".
class ClassPathWildcards : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::createDirectory(folder_.file("lib")));
        ASSERT_TRUE(platform::createDirectory(folder_.file("none")));
        ASSERT_TRUE(platform::createDirectory(folder_.file(in("lib", "folder.jar"))));
        ASSERT_TRUE(platform::createDirectory(folder_.file(in("lib", "sub"))));
        for (const char* name : {"b.jar", "a.jar", "C.JAR", "notes.txt", "jar", ".jar", "x.jar.bak"}) {
            folder_.writeFile(in("lib", name), "");
        }
        folder_.writeFile(in(in("lib", "sub"), "deep.jar"), "");
    }

    static std::string in(const std::string& folder, const std::string& name)
    {
        return folder + platform::pathSeparator() + name;
    }

    // `entries` joined with the system's list separator.
    static std::string list(std::initializer_list<std::string> entries)
    {
        std::string text;
        for (const std::string& entry : entries) {
            text += (text.empty() ? "" : std::string(1, platform::searchPathSeparator())) + entry;
        }
        return text;
    }

    TempFolder folder_;
};

TEST_F(ClassPathWildcards, AStarGivesTheFoldersJarsSortedByName)
{
    const std::string lib = folder_.file("lib");
    const std::string expected = list({in(lib, "C.JAR"), in(lib, "a.jar"), in(lib, "b.jar")});
    EXPECT_EQ(expandClassPathWildcards(in(lib, "*")), expected);
    EXPECT_EQ(expandClassPathWildcards(in(lib, "*.jar")), expected);
    EXPECT_EQ(expandClassPathWildcards(in(lib, "*.JAR")), expected);
    // Manifests and users write "/" on Windows too.
    EXPECT_EQ(expandClassPathWildcards(lib + "/*"), list({lib + "/C.JAR", lib + "/a.jar", lib + "/b.jar"}));
}

TEST_F(ClassPathWildcards, OtherEntriesAndTheirOrderStay)
{
    const std::string lib = folder_.file("lib");
    const std::string none = folder_.file("none");
    EXPECT_EQ(expandClassPathWildcards(list({"first.jar", in(none, "*"), in(lib, "*"), "", "classes",
                                             in(folder_.file("missing"), "*"), in(lib, "a*.jar"), in(lib, "*x")})),
              list({"first.jar", in(lib, "C.JAR"), in(lib, "a.jar"), in(lib, "b.jar"), "", "classes",
                    in(lib, "a*.jar"), in(lib, "*x")}));
    EXPECT_EQ(expandClassPathWildcards("plain.jar"), "plain.jar");
    EXPECT_EQ(expandClassPathWildcards(""), "");
}

TEST_F(ClassPathWildcards, AFolderWithoutJarsGivesNoEntry)
{
    EXPECT_EQ(expandClassPathWildcards(in(folder_.file("none"), "*")), "");
    EXPECT_EQ(expandClassPathWildcards(list({in(folder_.file("none"), "*"), "app.jar"})), "app.jar");
}

TEST_F(ClassPathWildcards, ABareStarIsTheWorkingFolder)
{
    const std::string previous = platform::currentDirectory();
    ASSERT_TRUE(platform::setCurrentDirectory(folder_.file("lib")));
    std::string expanded = expandClassPathWildcards("*");
    ASSERT_TRUE(platform::setCurrentDirectory(previous));
    EXPECT_EQ(expanded, list({"C.JAR", "a.jar", "b.jar"}));
}

}  // namespace
