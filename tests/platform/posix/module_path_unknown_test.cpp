// What the launcher does when it cannot learn its own path: run by
// support/run-from-long-path.sh from a folder whose path is too long to
// name; skipped anywhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/launcher_context.h"
#include "launch/launch_sequence.h"
#include "platform/process.h"
#include "support/captured_output.h"

namespace {

TEST(ModulePathUnknown, TheStartSaysSoOnce)
{
    std::string path;
    if (std::getenv("TARN_TEST_FROM_LONG_PATH") == nullptr) {
        GTEST_SKIP() << "runs from a folder whose path is too long to name";
    }
    ASSERT_FALSE(platform::executablePath(path)) << path;
    LauncherContext context;
    bool prepared = true;
    std::string output = capturedStdout([&] { prepared = prepareLaunch(context); });
    EXPECT_FALSE(prepared);
    EXPECT_EQ(output.rfind("Error: Windows exception: ", 0), 0u) << output;
    EXPECT_EQ(output.find("Error:", 1), std::string::npos) << "a second message: " << output;
}

}  // namespace
