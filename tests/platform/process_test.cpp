#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/file_names.h"
#include "platform/files.h"

namespace {

TEST(ExecutablePath, IsTheFullPathOfTheRunningProgram)
{
    std::string path;
    ASSERT_TRUE(platform::executablePath(path));
    EXPECT_TRUE(platform::findFirstMatches(path));
    std::string name = path.substr(path.rfind(platform::pathSeparator()) + 1);
    EXPECT_EQ(name.rfind("tarn_unit_tests", 0), 0u) << path;
}

// Run by the outside_the_code_page tests from a copy of this program in a
// folder named "Дмитрий 陈 😀" (support/run-from-wide-folder.sh); skipped
// elsewhere.
TEST(ExecutablePathOutsideTheCodePage, NamesTheFolderWhole)
{
    if (std::getenv("TARN_TEST_WIDE_FOLDER") == nullptr) {
        GTEST_SKIP() << "not run from a folder so named";
    }
    std::string path;
    ASSERT_TRUE(platform::executablePath(path));
    EXPECT_EQ(platform::pathType(path), platform::PathType::file) << path;
    const std::string folder = path.substr(0, path.rfind(platform::pathSeparator()));
    const std::string name = u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u9648 \U0001F600";
    ASSERT_GE(folder.size(), name.size()) << path;
    EXPECT_EQ(folder.substr(folder.size() - name.size()), name) << path;
}

TEST(ProcessStart, GivesEitherAVectorOrACommandLine)
{
    // The system keeps one of the two forms; the launcher splits the second itself.
    std::vector<std::string> vector;
    if (platform::systemArgumentVector(vector)) {
        ASSERT_FALSE(vector.empty());
        EXPECT_NE(vector.front().find("tarn_unit_tests"), std::string::npos);
    } else {
        EXPECT_NE(platform::processCommandLine().find("tarn_unit_tests"), std::string::npos);
    }
}

TEST(ProcessQuery, ARunningProcessIsStillActiveAndNoProcessCannotBeOpened)
{
    platform::ProcessHandle self = platform::openProcessForQuery(platform::currentProcessId());
    ASSERT_TRUE(self);
    std::uint32_t code = 0;
    ASSERT_TRUE(platform::processExitCode(self, code));
    EXPECT_EQ(code, platform::kStillActive);
    EXPECT_FALSE(platform::openProcessForQuery(0));
}

}  // namespace
