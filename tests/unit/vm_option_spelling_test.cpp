#include "vmhost/vm_option_spelling.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/portable/utf8.h"
#include "support/path_text.h"

namespace {

// A code page of ASCII with "é" and "ü", which has no "ł", no minus sign
// and no Chinese: a system's best fit gives "l" and "-" for the first two.
bool latinCodePage(std::string_view utf8, std::string& out)
{
    bool valid = false;
    std::string bytes;
    for (char16_t unit : platform::portable::utf16FromUtf8(utf8, valid)) {
        if (unit >= 0x80 && unit != u'\u00E9' && unit != u'\u00FC') {
            return false;
        }
        bytes += static_cast<char>(unit);
    }
    if (!valid) {
        return false;
    }
    out = bytes;
    return true;
}

// The short names of the folders and files that exist on this system
// (without a drive, whose colon is the host's list separator).
const std::map<std::string, std::string>& shortNames()
{
    static const std::map<std::string, std::string> names{
        {nativePathText("\\Użytkownicy\\Łukasz\\app"), nativePathText("\\UYTKOW~1\\UKASZ~1\\app")},
        {nativePathText("\\Użytkownicy\\Łukasz\\app\\lib\\zip−tools.jar"),
         nativePathText("\\UYTKOW~1\\UKASZ~1\\app\\lib\\ZIPTOO~1.JAR")},
        {nativePathText("\\Użytkownicy\\Łukasz\\cache"), nativePathText("\\UYTKOW~1\\UKASZ~1\\cache")},
        {nativePathText("\\Użytkownicy\\Łukasz\\jre\\lib"), nativePathText("\\UYTKOW~1\\UKASZ~1\\jre\\lib")},
    };
    return names;
}

bool knownShortPath(const std::string& path, std::string& out)
{
    auto found = shortNames().find(path);
    if (found == shortNames().end()) {
        return false;
    }
    out = found->second;
    return true;
}

bool noShortPath(const std::string&, std::string&)
{
    return false;
}

// What exists is what has a short name above, with or without the system
// giving it.
bool knownPath(const std::string& path)
{
    return shortNames().count(path) != 0;
}

const CodePageSpelling kWithShortNames{latinCodePage, knownShortPath, knownPath};
const CodePageSpelling kWithoutShortNames{latinCodePage, noShortPath, knownPath};

struct SpellingCase {
    const char* name;
    std::string option;
    std::optional<std::string> spelt;  // none: the option cannot be handed over
    const CodePageSpelling* spelling = &kWithShortNames;
};

class VmOptionInCodePage : public testing::TestWithParam<SpellingCase> {};

TEST_P(VmOptionInCodePage, WritesTheOptionOrRefusesIt)
{
    const SpellingCase& c = GetParam();
    std::string out = "untouched";
    const bool spelt = vmOptionInCodePage(c.option, out, *c.spelling);
    ASSERT_EQ(spelt, c.spelt.has_value()) << out;
    EXPECT_EQ(out, c.spelt.value_or("untouched"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VmOptionInCodePage,
    testing::Values(
        SpellingCase{"asciiAsItStands", "-Xmx256m", "-Xmx256m"},
        SpellingCase{"representableCharactersConverted", "-Dname=Jos\u00E9 M\u00FCller", "-Dname=Jos\xE9 M\xFC" "ller"},
        // A best fit would turn these into "l" and "-": refused, not bent.
        SpellingCase{"bestFitRefusedForAProperty", "-Dgreeting=cze\u015B\u0107", std::nullopt},
        SpellingCase{"bestFitRefusedForAMinusSign", "-Dtitle=a \u2212 b", std::nullopt},
        SpellingCase{"optionOfNoKnownPathRefused", "-Xlog:gc:\u9648.log", std::nullopt},
        SpellingCase{"classPathEntriesShortened",
                     nativePathText("-Djava.class.path=\\Użytkownicy\\Łukasz\\app;lib\\plain.jar;;"
                                    "\\Użytkownicy\\Łukasz\\app\\lib\\zip−tools.jar"),
                     nativePathText("-Djava.class.path=\\UYTKOW~1\\UKASZ~1\\app;lib\\plain.jar;;"
                                    "\\UYTKOW~1\\UKASZ~1\\app\\lib\\ZIPTOO~1.JAR")},
        SpellingCase{"wildcardEntryInAShortFolder", nativePathText("-Djava.class.path=\\Użytkownicy\\Łukasz\\app\\*"),
                     nativePathText("-Djava.class.path=\\UYTKOW~1\\UKASZ~1\\app\\*")},
        SpellingCase{"libraryPathFromTheRuntimeHome",
                     nativePathText("-Djava.library.path=\\Użytkownicy\\Łukasz\\app;.;\\Użytkownicy\\Łukasz\\jre\\lib"),
                     nativePathText("-Djava.library.path=\\UYTKOW~1\\UKASZ~1\\app;.;\\UYTKOW~1\\UKASZ~1\\jre\\lib")},
        // The VM writes the archive at exit: only its folder exists yet.
        SpellingCase{"archiveStillToBeWrittenInAShortFolder",
                     nativePathText("-XX:SharedArchiveFile=\\Użytkownicy\\Łukasz\\cache\\app-1.jsa"),
                     nativePathText("-XX:SharedArchiveFile=\\UYTKOW~1\\UKASZ~1\\cache\\app-1.jsa")},
        SpellingCase{"archiveNameItselfUnrepresentable",
                     nativePathText("-XX:SharedArchiveFile=\\Użytkownicy\\Łukasz\\cache\\łódź.jsa"), std::nullopt},
        SpellingCase{"agentPathShortenedItsOptionsKept",
                     nativePathText("-javaagent:\\Użytkownicy\\Łukasz\\app\\lib\\zip−tools.jar=trace,café"),
                     nativePathText("-javaagent:\\UYTKOW~1\\UKASZ~1\\app\\lib\\ZIPTOO~1.JAR=trace,caf\xE9")},
        SpellingCase{"agentOptionsUnrepresentable",
                     nativePathText("-javaagent:\\Użytkownicy\\Łukasz\\app\\lib\\zip−tools.jar=łódź"), std::nullopt},
        SpellingCase{"anyPropertyHoldingAFolder", nativePathText("-Dapp.home=\\Użytkownicy\\Łukasz\\app"),
                     nativePathText("-Dapp.home=\\UYTKOW~1\\UKASZ~1\\app")},
        SpellingCase{"propertyNameUnrepresentable", nativePathText("-Dłódź=\\Użytkownicy\\Łukasz\\app"),
                     std::nullopt},
        SpellingCase{"noShortNamesOnTheSystem", nativePathText("-Djava.class.path=\\Użytkownicy\\Łukasz\\app"),
                     std::nullopt, &kWithoutShortNames},
        // A search path inherited from the user's settings often names a
        // folder that is gone: it holds nothing, so it is left out.
        SpellingCase{"missingEntryLeftOut",
                     nativePathText("-Djava.library.path=\\Użytkownicy\\Łukasz\\app;\\Użytkownicy\\Zofia\\bin;"
                                    "lib"),
                     nativePathText("-Djava.library.path=\\UYTKOW~1\\UKASZ~1\\app;lib")},
        SpellingCase{"missingSingleFileHasNoShortForm",
                     nativePathText("-XX:HeapDumpPath=\\Użytkownicy\\Zofia\\dump.hprof"), std::nullopt},
        SpellingCase{"notUtf8Refused", "-Dx=\xFF", std::nullopt}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(VmOptionsInCodePage, NamesTheFirstOptionThatCannotBeWrittenAndHandsOverNone)
{
    const StringList options{"-Xmx64m", "-Dtitle=a \u2212 b", "-Dother=\u9648"};
    StringList out{"untouched"};
    std::string faulty;
    EXPECT_FALSE(vmOptionsInCodePage(options, out, faulty, kWithShortNames));
    EXPECT_EQ(faulty, "-Dtitle=a \u2212 b");
    EXPECT_EQ(out, StringList{"untouched"});
}

// What jps shows is no reason to refuse a start whose arguments reach main
// exactly: the property is left out instead.
TEST(VmOptionsInCodePage, LeavesOutAJavaCommandTheCodePageCannotWrite)
{
    const StringList options{nativePathText("-Djava.class.path=\\Użytkownicy\\Łukasz\\app"),
                             "-Dsun.java.command=app.Main \u9648 Jos\u00E9", "-Xss1m"};
    StringList out;
    std::string faulty;
    ASSERT_TRUE(vmOptionsInCodePage(options, out, faulty, kWithShortNames));
    EXPECT_EQ(out, (StringList{nativePathText("-Djava.class.path=\\UYTKOW~1\\UKASZ~1\\app"), "-Xss1m"}));
    EXPECT_TRUE(faulty.empty());

    ASSERT_TRUE(vmOptionsInCodePage({"-Dsun.java.command=app.Main Jos\u00E9"}, out, faulty, kWithShortNames));
    EXPECT_EQ(out, StringList{"-Dsun.java.command=app.Main Jos\xE9"});
}

}  // namespace
