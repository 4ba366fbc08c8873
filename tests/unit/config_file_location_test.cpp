#include "config/config_file_location.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/launcher_context.h"
#include "config/config_source.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/case_name.h"
#include "support/located_context.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

template <typename Parts>
std::string joined(const Parts& parts)
{
    std::string path;
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) {
            path += platform::pathSeparator();
        }
        path += part;
        first = false;
    }
    return path;
}

std::string joined(std::initializer_list<std::string> parts)
{
    return joined<std::initializer_list<std::string>>(parts);
}

std::string executableFileName()
{
    std::string path;
    EXPECT_TRUE(platform::executablePath(path));
    return path.substr(path.rfind(platform::pathSeparator()) + 1);
}

// A per-user root is a variable on Windows and another (or a folder below
// $HOME) elsewhere; setting all of them makes the tests hold on both.
struct UserRoot {
    UserRoot(const char* windowsVariable, const char* xdgVariable, const std::optional<std::string>& root)
        : windows(windowsVariable, root), xdg(xdgVariable, root)
    {
        if (!root) {
            home.emplace("HOME", std::nullopt);
        }
    }
    ScopedEnvironmentVariable windows;
    ScopedEnvironmentVariable xdg;
    std::optional<ScopedEnvironmentVariable> home;
};

struct UserConfigRoot : UserRoot {
    explicit UserConfigRoot(const std::optional<std::string>& root) : UserRoot("APPDATA", "XDG_CONFIG_HOME", root) {}
};

struct UserCacheRoot : UserRoot {
    explicit UserCacheRoot(const std::optional<std::string>& root)
        : UserRoot("LOCALAPPDATA", "XDG_CACHE_HOME", root)
    {
    }
};

struct FileNameCase {
    std::string name;
    std::string launcherPath;
    std::string fileName;
};

class UserConfigFileName : public testing::TestWithParam<FileNameCase> {};

TEST_P(UserConfigFileName, IsTheLauncherNameWithoutExtension)
{
    EXPECT_EQ(userConfigFileName(GetParam().launcherPath), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserConfigFileName,
    testing::Values(FileNameCase{"exeExtension", joined({"C:", "Apps", "Tool", "tool.exe"}), "tool.ini"},
                    FileNameCase{"dotInAFolderName", joined({"C:", "My.Apps", "tool"}), "tool.ini"},
                    FileNameCase{"lastDotOfTheName", joined({"C:", "Apps", "tool.v2.exe"}), "tool.v2.ini"},
                    FileNameCase{"nameAlone", "tool.exe", "tool.ini"},
                    FileNameCase{"noExtension", "tool", "tool.ini"}),
    caseName<FileNameCase>);

TEST(ProductFolderName, LeavesOutTheNineCharacters)
{
    EXPECT_EQ(productFolderName("A/B:C"), "ABC");
    EXPECT_EQ(productFolderName("My: App"), "My App");
    EXPECT_EQ(productFolderName("a\\b?c\"d|e>f<g:h/i*j"), "abcdefghij");
    EXPECT_EQ(productFolderName(""), "");
}

// A per-user root of the test's own, and a context that names a product.
class GetUserConfigFilePath : public testing::Test {
protected:
    std::string userPath(const std::string& productName, const std::string& productCode, bool createFolders)
    {
        context.productName = productName;
        context.productCode = productCode;
        return getUserConfigFilePath(context, createFolders);
    }

    TempFolder root;
    UserConfigRoot environment{root.path()};
    LauncherContext context = locatedContext();
};

TEST_F(GetUserConfigFilePath, JoinsRootProductFolderCodeAndFileName)
{
    std::string path = userPath("A/B:C", "X", false);
    std::string noExtension = executableFileName().substr(0, executableFileName().rfind('.'));
    EXPECT_EQ(path, joined({root.path(), "ABC", "X", noExtension + ".ini"}));
    EXPECT_FALSE(platform::findFirstMatches(root.file("ABC"))) << "folders are created only when asked";
}

TEST_F(GetUserConfigFilePath, CreatesBothFoldersWhenAsked)
{
    std::string path = userPath("My: App", "{1234}", true);
    EXPECT_TRUE(platform::findFirstMatches(joined({root.path(), "My App", "{1234}"})));
    // Asking again, with the folders present, gives the same path.
    EXPECT_EQ(getUserConfigFilePath(context, true), path);
}

TEST_F(GetUserConfigFilePath, EmptyProductNameGivesTwoSeparatorsInARow)
{
    std::string doubled(2, platform::pathSeparator());
    EXPECT_EQ(userPath("", "X", false).rfind(root.path() + doubled + "X", 0), 0u);
}

TEST(GetUserConfigFilePathWithoutRoot, StartsAtTheSeparator)
{
    UserConfigRoot environment(std::nullopt);
    LauncherContext context = locatedContext();
    context.productName = "P";
    context.productCode = "C";
    std::string expectedStart = joined({"", "P", "C", ""});
    EXPECT_EQ(getUserConfigFilePath(context, false).rfind(expectedStart, 0), 0u);
}

TEST(GetUserCacheFolder, NamesTheProductsFoldersLeavingOutEmptyOnes)
{
    TempFolder root;
    UserCacheRoot environment(root.path());
    std::string launcherName = executableFileName().substr(0, executableFileName().rfind('.'));
    struct Case {
        const char* productName;
        const char* productCode;
        std::vector<std::string> folders;
    } cases[] = {
        {"A/B:C", "{X}", {"ABC", "{X}"}},
        {"", "{X}", {"{X}"}},
        {"P", "", {"P"}},
        {":", "", {launcherName}},
    };
    for (const Case& c : cases) {
        LauncherContext context = locatedContext();
        context.productName = c.productName;
        context.productCode = c.productCode;
        std::vector<std::string> parts{root.path()};
        parts.insert(parts.end(), c.folders.begin(), c.folders.end());
        EXPECT_EQ(getUserCacheFolder(context, false), joined(parts)) << c.productName << c.productCode;
        EXPECT_FALSE(platform::findFirstMatches(joined(parts))) << "folders are created only when asked";
        EXPECT_EQ(getUserCacheFolder(context, true), joined(parts));
        EXPECT_EQ(platform::pathType(joined(parts)), platform::PathType::folder);
    }
}

TEST(GetUserCacheFolder, IsEmptyWithoutACacheFolder)
{
    UserCacheRoot environment(std::nullopt);
    LauncherContext context = locatedContext();
    context.productName = "P";
    EXPECT_EQ(getUserCacheFolder(context, true), "");
}

TEST(LocateConfiguration, NamesTheLauncherAndTheIniBesideIt)
{
    std::string launcherPath;
    ASSERT_TRUE(platform::executablePath(launcherPath));
    LauncherContext context;
    ASSERT_TRUE(locateConfiguration(context));
    std::string folder = launcherPath.substr(0, launcherPath.rfind(platform::pathSeparator()) + 1);
    EXPECT_EQ(context.modulePath, launcherPath);
    EXPECT_EQ(context.configFilePath, folder + "tarn_unit_tests.ini");
    ASSERT_NE(context.configuration, nullptr);
    EXPECT_EQ(context.configuration->filePath, context.configFilePath);
    EXPECT_TRUE(context.configuration->document.sections.empty()) << "the embedded text joins later, unlocked";
}

TEST(UserFileInForce, HoldsOnAnNtSystemOutsideServiceMode)
{
    LauncherContext context;
    EXPECT_EQ(userFileInForce(context), isNtPlatform());
    context.isService = true;
    EXPECT_FALSE(userFileInForce(context));
}

TEST(IsNtPlatform, BothBuildsRunOnAnNtFamilySystem)
{
    EXPECT_TRUE(isNtPlatform());
}

TEST(UserConfigFileExists, FindsFilesAndNothingElse)
{
    TempFolder folder;
    std::string file = folder.writeFile("tool.ini", "[Java Runtime Environment]\n");
    EXPECT_TRUE(userConfigFileExists(file));
    EXPECT_FALSE(userConfigFileExists(folder.file("absent.ini")));
}

TEST(UserConfigFileExists, PathsOf260CharactersOrMoreCountAsAbsent)
{
    TempFolder folder;
    folder.writeFile("tool.ini", "");
    // The same file, named through enough "." components to reach the limit.
    const std::string here = std::string(1, platform::pathSeparator()) + ".";
    const std::string name = std::string(1, platform::pathSeparator()) + "tool.ini";
    std::string below = folder.path();
    while (below.size() + here.size() + name.size() <= 259) {
        below += here;
    }
    std::string above = below;
    while (above.size() + name.size() < 260) {
        above += here;
    }
    if ((below + name).size() < 260) {
        EXPECT_TRUE(userConfigFileExists(below + name));
    }
    EXPECT_FALSE(userConfigFileExists(above + name));
}

}  // namespace
