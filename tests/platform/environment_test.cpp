#include "platform/environment.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/scoped_environment.h"
#include "support/wide_names.h"

namespace {

TEST(EnvironmentVariable, SetReadAndRemove)
{
    const std::string name = "TARN_TEST_VARIABLE";
    EXPECT_TRUE(platform::setEnvironmentVariable(name, "value with blanks"));
    EXPECT_EQ(platform::environmentVariable(name), "value with blanks");
    EXPECT_TRUE(platform::removeEnvironmentVariable(name));
    EXPECT_EQ(platform::environmentVariable(name), "");
}

TEST(EnvironmentVariable, UnsetGivesEmpty)
{
    EXPECT_EQ(platform::environmentVariable("TARN_TEST_NEVER_SET"), "");
}

TEST(EnvironmentVariable, LongValuesComeBackWhole)
{
    const std::string name = "TARN_TEST_LONG";
    std::string value(1000, 'v');
    ASSERT_TRUE(platform::setEnvironmentVariable(name, value));
    EXPECT_EQ(platform::environmentVariable(name), value);
    platform::removeEnvironmentVariable(name);
}

}  // namespace

namespace {

struct ExpansionCase {
    const char* name;
    std::string text;
    std::string expanded;
};

class EnvironmentExpansion : public testing::TestWithParam<ExpansionCase> {
protected:
    ScopedEnvironmentVariable a_{"TARN_EXPAND_A", std::string("alpha")};
    ScopedEnvironmentVariable b_{"TARN_EXPAND_B", std::string("beta")};
    ScopedEnvironmentVariable reference_{"TARN_EXPAND_REF", std::string("%TARN_EXPAND_A%")};
    ScopedEnvironmentVariable unset_{"TARN_EXPAND_UNSET", std::nullopt};
};

TEST_P(EnvironmentExpansion, FollowsTheSystemRule)
{
    std::string expanded = "untouched";
    ASSERT_TRUE(platform::expandEnvironmentReferences(GetParam().text, expanded));
    EXPECT_EQ(expanded, GetParam().expanded);
}

// Measured against the Windows build under Wine; the host build holds to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentExpansion,
    testing::Values(
        ExpansionCase{"empty", "", ""},
        ExpansionCase{"plain", "C:\\plain text", "C:\\plain text"},
        ExpansionCase{"whole", "%TARN_EXPAND_A%", "alpha"},
        ExpansionCase{"embedded", "x%TARN_EXPAND_A%y", "xalphay"},
        ExpansionCase{"adjacent", "%TARN_EXPAND_A%%TARN_EXPAND_B%", "alphabeta"},
        ExpansionCase{"unset", "%TARN_EXPAND_UNSET%", "%TARN_EXPAND_UNSET%"},
        ExpansionCase{"unsetThenName", "%TARN_EXPAND_UNSET%TARN_EXPAND_A%", "%TARN_EXPAND_UNSET%TARN_EXPAND_A%"},
        ExpansionCase{"unsetThenSet", "%TARN_EXPAND_UNSET%%TARN_EXPAND_A%", "%TARN_EXPAND_UNSET%alpha"},
        ExpansionCase{"loneSign", "%", "%"},
        ExpansionCase{"trailingSign", "100%", "100%"},
        ExpansionCase{"unclosed", "%TARN_EXPAND_A", "%TARN_EXPAND_A"},
        ExpansionCase{"unclosedAfterReference", "%TARN_EXPAND_A%x%", "alphax%"},
        ExpansionCase{"doubledSign", "%%", "%%"},
        ExpansionCase{"doubledInside", "a%%b", "a%%b"},
        ExpansionCase{"doubledBeforeName", "50%%TARN_EXPAND_A%", "50%%TARN_EXPAND_A%"},
        ExpansionCase{"referenceThenSign", "%TARN_EXPAND_A%%", "alpha%"},
        ExpansionCase{"blankInName", "% TARN_EXPAND_A%", "% TARN_EXPAND_A%"},
        ExpansionCase{"valueNotExpandedAgain", "%TARN_EXPAND_REF%", "%TARN_EXPAND_A%"}),
    [](const testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.name); });

TEST(EnvironmentExpansion, LongValuesComeBackWhole)
{
    std::string value(5000, 'v');
    ScopedEnvironmentVariable variable("TARN_EXPAND_LONG", value);
    std::string expanded;
    ASSERT_TRUE(platform::expandEnvironmentReferences("[%TARN_EXPAND_LONG%]", expanded));
    EXPECT_EQ(expanded, "[" + value + "]");
}

// Windows expands at most 32,767 characters and cuts a longer text or
// result without saying so: a long text comes back whole, or is refused and
// left as it was, never cut.
TEST(EnvironmentExpansion, LongTextsAreNeverCut)
{
    ScopedEnvironmentVariable half("TARN_EXPAND_HALF", std::string(20000, 'v'));
    const std::string plain(100000, 't');
    struct {
        std::string text;
        std::string whole;
    } cases[] = {
        {plain + "%TARN_EXPAND_HALF%", plain + std::string(20000, 'v')},
        {"%TARN_EXPAND_HALF%%TARN_EXPAND_HALF%", std::string(40000, 'v')},
    };
    for (const auto& c : cases) {
        std::string expanded = "untouched";
        if (platform::expandEnvironmentReferences(c.text, expanded)) {
            EXPECT_EQ(expanded.size(), c.whole.size());
            EXPECT_EQ(expanded, c.whole);
        } else {
            EXPECT_EQ(expanded, "untouched");
        }
    }
    // A text without a reference has nothing to expand, however long.
    std::string expanded;
    ASSERT_TRUE(platform::expandEnvironmentReferences(plain, expanded));
    EXPECT_EQ(expanded, plain);
}

// Names and values outside the ANSI code page are set, read, expanded and
// removed whole (run under Wine with code pages 1252 and 932 by the tests
// files_outside_the_code_page and arguments_outside_the_code_page too).
class EnvironmentOutsideTheCodePage : public testing::TestWithParam<WideName> {};

TEST_P(EnvironmentOutsideTheCodePage, GoesRound)
{
    const std::string name = "TARN_TEST_" + GetParam().text;
    const std::string value = GetParam().text + "\\" + GetParam().text + ".txt";
    ScopedEnvironmentVariable variable(name, value);
    EXPECT_EQ(platform::environmentVariable(name), value);
    std::string expanded;
    ASSERT_TRUE(platform::expandEnvironmentReferences(GetParam().text + "=%" + name + "%", expanded));
    EXPECT_EQ(expanded, GetParam().text + "=" + value);
    ASSERT_TRUE(platform::removeEnvironmentVariable(name));
    EXPECT_EQ(platform::environmentVariable(name), "");
    ASSERT_TRUE(platform::expandEnvironmentReferences("%" + name + "%", expanded));
    EXPECT_EQ(expanded, "%" + name + "%");
}

INSTANTIATE_TEST_SUITE_P(Names, EnvironmentOutsideTheCodePage, testing::ValuesIn(wideNames()),
                         [](const testing::TestParamInfo<WideName>& info) { return std::string(info.param.name); });

TEST(SearchPath, TheProcessHasOneUnderItsVariable)
{
    std::string reference = std::string("%") + platform::searchPathVariable() + "%";
    std::string expanded;
    ASSERT_TRUE(platform::expandEnvironmentReferences(reference, expanded));
    EXPECT_NE(expanded, reference);
    EXPECT_EQ(expanded, platform::environmentVariable(platform::searchPathVariable()));
    EXPECT_NE(expanded.find(platform::searchPathSeparator()), std::string::npos) << expanded;
}

}  // namespace
