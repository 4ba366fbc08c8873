#include "vmhost/splash_screen.h"

#include <gtest/gtest.h>

#include "base/launcher_context.h"
#include "support/path_text.h"
#include "support/scoped_environment.h"

namespace {

struct SplashPathCase {
    const char* name;
    std::string configured;  // separators written as backslashes
    bool relativeToLauncher;  // "Relative To" = launcher, which the image does not depend on
    std::string path;
};

class SplashImagePath : public testing::TestWithParam<SplashPathCase> {};

TEST_P(SplashImagePath, IsExpandedAndTakenFromTheLaunchersFolder)
{
    ScopedEnvironmentVariable images("TARN_TEST_SPLASH_FOLDER", nativePathText("\\images"));
    LauncherContext context;
    context.modulePath = nativePathText("\\app\\tool.exe");
    context.pathsRelativeToLauncher = GetParam().relativeToLauncher;

    EXPECT_EQ(splashImagePath(context, nativePathText(GetParam().configured)), nativePathText(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashImagePath,
    testing::Values(SplashPathCase{"relative", "splash.png", false, "\\app\\splash.png"},
                    SplashPathCase{"relativeInAFolder", "images\\splash.png", false, "\\app\\images\\splash.png"},
                    SplashPathCase{"relativeWithRelativeTo", "splash.png", true, "\\app\\splash.png"},
                    SplashPathCase{"absolute", "\\images\\splash.png", false, "\\images\\splash.png"},
                    SplashPathCase{"expandedToAbsolute", "%TARN_TEST_SPLASH_FOLDER%\\splash.png", false,
                                   "\\images\\splash.png"},
                    SplashPathCase{"unsetVariableStaysAndIsRelative", "%TARN_TEST_SPLASH_UNSET%\\splash.png", false,
                                   "\\app\\%TARN_TEST_SPLASH_UNSET%\\splash.png"},
                    SplashPathCase{"empty", "", false, ""}),
    [](const testing::TestParamInfo<SplashPathCase>& info) { return std::string(info.param.name); });

}  // namespace
