#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace {

// One table for both systems; where their rules for names part, each row
// says what each system answers.
struct FolderCase {
    const char* name;
    std::string a;
    std::string b;
    bool sameOnWindows;
    bool sameOnHost;
};

class SameFolderName : public testing::TestWithParam<FolderCase> {};

TEST_P(SameFolderName, FollowsTheSystemsRulesForNames)
{
    bool windows = platform::pathSeparator() == '\\';
    bool expected = windows ? GetParam().sameOnWindows : GetParam().sameOnHost;
    EXPECT_EQ(platform::sameFolderName(GetParam().a, GetParam().b), expected);
    EXPECT_EQ(platform::sameFolderName(GetParam().b, GetParam().a), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameFolderName,
    testing::Values(FolderCase{"finalSeparator", "/opt/java/jdk-17/", "/opt/java/jdk-17", true, true},
                    FolderCase{"repeatedSeparators", "/opt//java///jdk-17", "/opt/java/jdk-17", true, true},
                    FolderCase{"letterCase", "/opt/Java/JDK-17", "/opt/java/jdk-17", true, false},
                    FolderCase{"eitherSlash", "C:\\Program Files\\Java\\jdk-17\\", "C:/Program Files/Java/jdk-17",
                               true, false},
                    FolderCase{"uncNameIsNotRootRelative", "//server/share/jdk", "/server/share/jdk", false, true},
                    FolderCase{"subfolder", "/opt/jdk8", "/opt/jdk8/jre", false, false},
                    FolderCase{"longerName", "/opt/jdk-17", "/opt/jdk-170", false, false}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// Which paths a folder of the launcher's may go in front of.
struct RelativeCase {
    const char* name;
    std::string path;
    bool relativeOnWindows;
    bool relativeOnHost;
};

class IsRelativePath : public testing::TestWithParam<RelativeCase> {};

TEST_P(IsRelativePath, FollowsTheSystemsRulesForNames)
{
    bool windows = platform::pathSeparator() == '\\';
    EXPECT_EQ(platform::isRelativePath(GetParam().path), windows ? GetParam().relativeOnWindows : GetParam().relativeOnHost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsRelativePath,
    testing::Values(RelativeCase{"fileName", "app.jar", true, true},
                    RelativeCase{"subfolder", "lib/app.jar", true, true},
                    RelativeCase{"backslashedSubfolder", "lib\\app.jar", true, true},
                    RelativeCase{"currentFolder", ".", true, true},
                    RelativeCase{"parentFolder", "..\\lib", true, true},
                    RelativeCase{"empty", "", true, true},
                    RelativeCase{"slashRoot", "/opt/app/app.jar", false, false},
                    RelativeCase{"drive", "C:\\App\\app.jar", false, true},
                    RelativeCase{"driveWithSlash", "c:/App/app.jar", false, true},
                    RelativeCase{"driveRelative", "C:app.jar", false, true},
                    RelativeCase{"rootOfTheDrive", "\\app.jar", false, true},
                    RelativeCase{"unc", "\\\\server\\share\\app.jar", false, true},
                    RelativeCase{"colonLater", "lib:app.jar", true, true}),
    [](const testing::TestParamInfo<RelativeCase>& info) { return std::string(info.param.name); });

}  // namespace
