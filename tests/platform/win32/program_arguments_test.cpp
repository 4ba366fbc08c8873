#include "platform/program_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/wide_arguments.h"

namespace {

// Run by the outside_the_code_page tests with the extra arguments of
// support/run-with-wide-arguments.sh; skipped without them. main's own
// argv would hold them in the ANSI code page, "?" for what it lacks.
TEST(ProgramArgumentsOutsideTheCodePage, ComeWholeFromTheSystemsCommandLine)
{
    char* noArguments[] = {nullptr};
    const std::vector<std::string> arguments = platform::programArguments(0, noArguments);
    auto marker = std::find(arguments.begin(), arguments.end(), kWideArgumentsMarker);
    if (marker == arguments.end()) {
        GTEST_SKIP() << "run without the marker arguments";
    }
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.front().rfind("--gtest_filter=", 0), 0u) << "the program name is removed";
    EXPECT_EQ(std::vector<std::string>(marker + 1, arguments.end()), wideArguments());
}

}  // namespace
