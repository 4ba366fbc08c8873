#include "vmhost/vm_options.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/launcher_context.h"
#include "platform/memory_status.h"
#include "support/located_context.h"
#include "support/captured_output.h"
#include "support/config_file_beside.h"
#include "support/path_text.h"
#include "support/scoped_environment.h"

namespace {

struct TokenEndCase {
    const char* name;
    std::string text;
    std::size_t start;
    std::size_t end;
};

class NextTokenEnd : public testing::TestWithParam<TokenEndCase> {};

TEST_P(NextTokenEnd, StopsAtTheFirstBlankOutsideQuotes)
{
    EXPECT_EQ(nextTokenEnd(GetParam().text, GetParam().start), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTokenEnd,
    testing::Values(TokenEndCase{"blank", "-Xmx256m   -Dx", 0, 8},
                    TokenEndCase{"lastToken", "-Xmx256m   -Dx", 11, 14},
                    TokenEndCase{"wholeText", "abc", 0, 3},
                    TokenEndCase{"empty", "", 0, 0},
                    TokenEndCase{"quotedBlank", "-Dname=\"a b\" next", 0, 12},
                    TokenEndCase{"quotedBlankAtEnd", "-Dname=\"a b\"", 0, 12},
                    TokenEndCase{"blankBeforeQuote", "a \"b c\"", 0, 1},
                    TokenEndCase{"quoteWithoutBlank", "\"a\"b", 0, 4},
                    TokenEndCase{"unclosedQuote", "-Dx=\"a b", 0, 6},
                    TokenEndCase{"doubledQuoteClosesThePair", "-Da=\"x\"\"y z\" w", 0, 9},
                    TokenEndCase{"doubledQuoteThenUnclosed", "-Da=\"x\"\"y\" b", 0, 10},
                    TokenEndCase{"twoPairs", "\"a b\"x\"c d\" e", 0, 11},
                    TokenEndCase{"tabIsNoBlank", "a\tb c", 0, 3}),
    [](const testing::TestParamInfo<TokenEndCase>& info) { return std::string(info.param.name); });

struct UnquoteCase {
    const char* name;
    std::string token;
    std::string unquoted;
};

class RemoveQuotes : public testing::TestWithParam<UnquoteCase> {};

TEST_P(RemoveQuotes, RemovesPairs)
{
    std::string token = GetParam().token;
    removeQuotes(token);
    EXPECT_EQ(token, GetParam().unquoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveQuotes,
    testing::Values(UnquoteCase{"none", "-Xmx256m", "-Xmx256m"},
                    UnquoteCase{"pair", "-Dname=\"a b\"", "-Dname=a b"},
                    UnquoteCase{"doubledQuoteLeavesOne", "-Da=\"x\"\"y", "-Da=x\"y"},
                    UnquoteCase{"loneQuoteStays", "-Dx=\"a", "-Dx=\"a"},
                    UnquoteCase{"emptyPair", "\"\"", ""},
                    UnquoteCase{"severalPairs", "\"a\"b\"c\"", "abc"},
                    UnquoteCase{"threeQuotes", "\"\"\"", "\""},
                    UnquoteCase{"literalQuoteNotPairedAgain", "\"a\"\"\"", "a\"\""},
                    UnquoteCase{"doubledAtTheEnd", "a\"b\"\"", "ab\""}),
    [](const testing::TestParamInfo<UnquoteCase>& info) { return std::string(info.param.name); });

struct ParameterSplitCase {
    const char* name;
    std::string text;
    StringList tokens;
    std::uint32_t stackSize;
};

class SplitVmParameters : public testing::TestWithParam<ParameterSplitCase> {};

TEST_P(SplitVmParameters, ProcessesEachToken)
{
    LauncherContext context;
    StringList list{"-Dfirst"};
    splitVmParameters(GetParam().text, context, list);
    StringList expected{"-Dfirst"};
    expected.insert(expected.end(), GetParam().tokens.begin(), GetParam().tokens.end());
    EXPECT_EQ(list, expected);
    EXPECT_EQ(context.threadStackSize, GetParam().stackSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitVmParameters,
    testing::Values(ParameterSplitCase{"empty", "", {}, 0},
                    ParameterSplitCase{"quotedBlankKept", "-Xmx256m   -Dname=\"a b\"", {"-Xmx256m", "-Dname=a b"}, 0},
                    ParameterSplitCase{"unclosedQuote", "-Dx=\"a b", {"-Dx=\"a", "b"}, 0},
                    ParameterSplitCase{"doubledQuote", "-Da=\"x\"\"y", {"-Da=x\"y"}, 0},
                    ParameterSplitCase{"tabsDoNotSeparate", "-Da=1\t-Db=2 -Dc=3", {"-Da=1\t-Db=2", "-Dc=3"}, 0},
                    ParameterSplitCase{"trailingBlanks", "-Dx=1   ", {"-Dx=1"}, 0},
                    // An empty option would stop the VM from being created.
                    ParameterSplitCase{"leadingBlanks", "   -Dx=1 -Dy=2", {"-Dx=1", "-Dy=2"}, 0},
                    ParameterSplitCase{"onlyBlanks", "   ", {}, 0},
                    ParameterSplitCase{"emptyQuotes", "\"\" -Dx=1 \"\"", {"-Dx=1"}, 0},
                    ParameterSplitCase{"notPercentages", "-XMX50P -Xmx512m", {"-XMX50P", "-Xmx512m"}, 0},
                    ParameterSplitCase{"stackSize", "-Xss512k", {"-Xss512k"}, 524288},
                    ParameterSplitCase{"lastStackSizeWins", "-Xss512k -Xss1m", {"-Xss512k", "-Xss1m"}, 1048576},
                    ParameterSplitCase{"stackSizeNotAPlainNumber", "-Xss -Xss:256k -Xss=1m", {"-Xss", "-Xss:256k", "-Xss=1m"}, 0},
                    ParameterSplitCase{"quotedStackSize", "\"-Xss1g\"", {"-Xss1g"}, 1073741824}),
    [](const testing::TestParamInfo<ParameterSplitCase>& info) { return std::string(info.param.name); });

// The machine's own figures: 1 % of the physical memory, in kilobytes.
std::uint32_t onePercentOfPhysicalKilobytes()
{
    return static_cast<std::uint32_t>(static_cast<double>(platform::memoryStatus().totalPhysical >> 10) * 0.01);
}

TEST(ProcessVmParameter, APercentageStackSizeCountsInItsRewrittenForm)
{
    LauncherContext context;
    StringList list;
    processVmParameter(context, "\"-Xss1P\"", list);
    const std::uint32_t kilobytes = onePercentOfPhysicalKilobytes();
    EXPECT_EQ(list, StringList{"-Xss" + std::to_string(kilobytes) + "K"});
    EXPECT_EQ(context.threadStackSize, kilobytes * 1024);
}

// A configuration file beside the test program, and a context that already
// holds the command line's arguments and the library-path option.
class AssembleVmOptions : public ConfigFileBesideProgram {
protected:
    void SetUp() override
    {
        ConfigFileBesideProgram::SetUp();
        context_.arguments = {"a", "b"};
        context_.vmOptions = {"-Djava.library.path=lib"};
    }

    bool assemble(std::string& output)
    {
        bool assembled = false;
        output = capturedStdout([&] { assembled = assembleVmOptions(context_); });
        return assembled;
    }

    ScopedEnvironmentVariable appDir_{"TARN_TEST_APPDIR", nativePathText("C:\\App")};
    ScopedEnvironmentVariable unset_{"TARN_TEST_UNSET", std::nullopt};
    LauncherContext context_ = locatedContext();
};

TEST_F(AssembleVmOptions, BuildsTheOptionsInOrderAndReadsTheApplicationKeys)
{
    write("[Class Path]\nClass Path=%TARN_TEST_APPDIR%\\app.jar\n"
          "[Java Runtime Environment]\n"
          "Virtual Machine Parameters=-Xmx256m   -Dname=\"a b\" -Dhome=%TARN_TEST_APPDIR% -Xss512k\n"
          "[Application]\nOutput File=%TARN_TEST_APPDIR%\\out.log\nError File=%TARN_TEST_APPDIR%\\err.log\n"
          "Cmd=-verbose \"two words\" \"\" %TARN_TEST_APPDIR%\n");
    std::string output;
    ASSERT_TRUE(assemble(output));
    EXPECT_EQ(output, "");
    const std::string appDir = nativePathText("C:\\App");
    EXPECT_EQ(context_.vmOptions, (StringList{"-Djava.library.path=lib", "-Djava.class.path=" + appDir + "\\app.jar",
                                              "-Xmx256m", "-Dname=a b", "-Dhome=" + appDir, "-Xss512k"}));
    EXPECT_EQ(context_.threadStackSize, 524288u);
    EXPECT_EQ(context_.outputFile, appDir + "\\out.log");
    EXPECT_EQ(context_.errorFile, appDir + "\\err.log");
    EXPECT_EQ(context_.extraArguments, "-verbose \"two words\" \"\" " + appDir);
    EXPECT_EQ(context_.arguments, (StringList{"a", "b", "-verbose", "two words", appDir}));
}

TEST_F(AssembleVmOptions, OnlyTheClassPathIsNeeded)
{
    write("[Class Path]\nClass Path=app.jar\n");
    std::string output;
    ASSERT_TRUE(assemble(output));
    EXPECT_EQ(context_.vmOptions, (StringList{"-Djava.library.path=lib", "-Djava.class.path=app.jar"}));
    EXPECT_EQ(context_.outputFile, "");
    EXPECT_EQ(context_.errorFile, "");
    EXPECT_EQ(context_.extraArguments, "");
    EXPECT_EQ(context_.arguments, (StringList{"a", "b"}));
    EXPECT_EQ(context_.threadStackSize, 0u);
}

TEST_F(AssembleVmOptions, AnUnsetReferenceStaysAsWritten)
{
    write("[Class Path]\nClass Path=%TARN_TEST_UNSET%\\app.jar\n"
          "[Application]\nOutput File=%TARN_TEST_UNSET%\\out.log\n");
    std::string output;
    ASSERT_TRUE(assemble(output));
    EXPECT_EQ(context_.vmOptions.back(), "-Djava.class.path=%TARN_TEST_UNSET%\\app.jar");
    EXPECT_EQ(context_.outputFile, "%TARN_TEST_UNSET%\\out.log");
}

TEST_F(AssembleVmOptions, WithoutClassPathPrintsMessage209AndReadsNothingElse)
{
    write("[Java Runtime Environment]\nVirtual Machine Parameters=-Xss1m -Dx=1\n"
          "[Application]\nOutput File=out.log\nError File=err.log\nCmd=-verbose\n");
    std::string output;
    EXPECT_FALSE(assemble(output));
    EXPECT_EQ(output, "Error: Java Class Path was not specified in INI file. \n");
    EXPECT_EQ(context_.vmOptions, StringList{"-Djava.library.path=lib"});
    EXPECT_EQ(context_.threadStackSize, 0u);
    EXPECT_EQ(context_.outputFile, "");
    EXPECT_EQ(context_.errorFile, "");
    EXPECT_EQ(context_.extraArguments, "");
    EXPECT_EQ(context_.arguments, (StringList{"a", "b"}));
}

}  // namespace
