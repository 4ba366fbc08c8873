#include "platform/file_names.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/scoped_environment.h"

namespace {

struct BesideCase {
    std::string name;
    std::string launcherPath;
    bool named;
    std::string configPath;
};

class ConfigFilePathBeside : public testing::TestWithParam<BesideCase> {};

TEST_P(ConfigFilePathBeside, PutsIniAfterTheLastDotOfThePath)
{
    std::string path = "untouched";
    EXPECT_EQ(platform::configFilePathBeside(GetParam().launcherPath, path), GetParam().named);
    EXPECT_EQ(path, GetParam().configPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFilePathBeside,
    testing::Values(BesideCase{"exeExtension", "C:\\Apps\\Tool\\tool.exe", true, "C:\\Apps\\Tool\\tool.ini"},
                    BesideCase{"dotInAFolderNameWithoutExtension", "C:\\My.Apps\\tool", true, "C:\\My.ini"},
                    BesideCase{"lastDotOfTheName", "C:\\Apps\\tool.v2.exe", true, "C:\\Apps\\tool.v2.ini"},
                    BesideCase{"trailingDot", "C:\\Apps\\tool.", true, "C:\\Apps\\tool.ini"},
                    BesideCase{"noDotAnywhere", "C:\\Apps\\tool", false, "untouched"}),
    caseName<BesideCase>);

TEST(UserConfigRoot, IsAppData)
{
    ScopedEnvironmentVariable appData("APPDATA", "C:\\Users\\u\\AppData\\Roaming");
    EXPECT_EQ(platform::userConfigRoot(), "C:\\Users\\u\\AppData\\Roaming");
}

TEST(PathSeparator, IsTheBackslash)
{
    EXPECT_EQ(platform::pathSeparator(), '\\');
}

}  // namespace
