#include "vmhost/java_options_variable.h"

#include <gtest/gtest.h>

namespace {

struct OptionsCase {
    const char* name;
    std::string text;
    StringList vmOptions;
    StringList ignored;
    JavaOptionsFault fault;
    std::string faultyOption;
};

class ParseJavaOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(ParseJavaOptions, TakesWhatTheJavaCommandTakes)
{
    JavaOptions options = parseJavaOptions(GetParam().text);
    EXPECT_EQ(options.fault, GetParam().fault);
    EXPECT_EQ(options.faultyOption, GetParam().faultyOption);
    if (GetParam().fault == JavaOptionsFault::none) {
        EXPECT_EQ(options.vmOptions, GetParam().vmOptions);
        EXPECT_EQ(options.ignored, GetParam().ignored);
    }
}

constexpr JavaOptionsFault kNone = JavaOptionsFault::none;

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseJavaOptions,
    testing::Values(
        OptionsCase{"empty", "", {}, {}, kNone, ""},
        OptionsCase{"onlyWhiteSpace", " \t\r\n ", {}, {}, kNone, ""},
        OptionsCase{"whiteSpaceOfEveryKind", "-Da=1\t-Db=2\n-Dc=3  -Xmx64m", {"-Da=1", "-Db=2", "-Dc=3", "-Xmx64m"}, {},
                    kNone, ""},
        OptionsCase{"quotesKeepBlanksAndGo", "-Dx=\"a b\" '-Dy=c d' -Dz=e\"f g\"h", {"-Dx=a b", "-Dy=c d", "-Dz=ef gh"},
                    {}, kNone, ""},
        OptionsCase{"oneQuoteInsideTheOther", "-Dx=\"it's\" '-Dy=say \"hi\"'", {"-Dx=it's", "-Dy=say \"hi\""}, {},
                    kNone, ""},
        OptionsCase{"emptyQuotedWordIsDropped", "'' -Dx=1", {"-Dx=1"}, {}, kNone, ""},
        OptionsCase{"valueInTheNextWord",
                    "--add-opens java.base/java.lang=ALL-UNNAMED -p mods --add-modules a,b --enable-native-access "
                    "ALL-UNNAMED",
                    {"--add-opens=java.base/java.lang=ALL-UNNAMED", "--module-path=mods", "--add-modules=a,b",
                     "--enable-native-access=ALL-UNNAMED"},
                    {}, kNone, ""},
        OptionsCase{"valueAfterEqualsPassesAsItIs", "--add-exports=a/b=c", {"--add-exports=a/b=c"}, {}, kNone, ""},
        OptionsCase{"classPathGivesWayToTheConfiguredOne", "-cp a.jar -classpath b --class-path c --class-path=d -Dx",
                    {"-Dx"}, {"-cp a.jar", "-classpath b", "--class-path c", "--class-path=d"}, kNone, ""},
        OptionsCase{"displayAndVmChoiceIgnored", "-server -showversion -XshowSettings:vm -splash:s.png -Dx",
                    {"-Dx"}, {"-server", "-showversion", "-XshowSettings:vm", "-splash:s.png"}, kNone, ""},
        OptionsCase{"unmatchedQuote", "-Dx=1 -Dy=\"a", {}, {}, JavaOptionsFault::unmatchedQuote, ""},
        OptionsCase{"mainClass", "-Dx=1 app.Main", {}, {}, JavaOptionsFault::mainClass, "app.Main"},
        OptionsCase{"jar", "-jar app.jar", {}, {}, JavaOptionsFault::notAllowed, "-jar"},
        OptionsCase{"moduleWithEquals", "--module=app/app.Main", {}, {}, JavaOptionsFault::notAllowed,
                    "--module=app/app.Main"},
        OptionsCase{"version", "-version", {}, {}, JavaOptionsFault::notAllowed, "-version"},
        OptionsCase{"argumentFile", "@options", {}, {}, JavaOptionsFault::notAllowed, "@options"},
        OptionsCase{"valueMissingAtTheEnd", "-Dx --add-opens", {}, {}, JavaOptionsFault::valueMissing, "--add-opens"},
        // Only the exact option: these are the VM's own.
        OptionsCase{"lookalikesPass", "-jarx -Xss2m -X:y --modulex", {"-jarx", "-Xss2m", "-X:y", "--modulex"}, {},
                    kNone, ""}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

}  // namespace
