// The text helpers that the launcher, the posix seam and the packer share,
// on every build.
#include <gtest/gtest.h>

#include "platform/portable/ascii_case.h"
#include "platform/portable/modified_utf8.h"
#include "platform/portable/utf16_little_endian.h"
#include "platform/portable/utf8.h"
#include "support/case_name.h"
#include "support/utf8_cases.h"

namespace {

class Utf16FromUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf16FromUtf8, DecodesAsJavaDoes)
{
    bool valid = !GetParam().valid;
    EXPECT_EQ(platform::portable::utf16FromUtf8(GetParam().bytes, valid), GetParam().text);
    EXPECT_EQ(valid, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf16FromUtf8, testing::ValuesIn(utf8Cases()), caseName<Utf8Case>);

// What GetStringUTFChars gives for a Java string, and the string it was.
struct ModifiedUtf8Case {
    const char* name;
    std::string bytes;
    std::u16string text;
};

class Utf16FromModifiedUtf8 : public testing::TestWithParam<ModifiedUtf8Case> {};

TEST_P(Utf16FromModifiedUtf8, GivesBackTheJavaString)
{
    EXPECT_EQ(platform::portable::utf16FromModifiedUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16FromModifiedUtf8,
    testing::Values(
        ModifiedUtf8Case{"empty", "", u""},
        ModifiedUtf8Case{"asciiAndTwoAndThreeBytes", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", u"Gr\u00FC\u00DFe \u20AC"},
        ModifiedUtf8Case{"nulAsTwoBytes", "a\xC0\x80" "b\xC0\x80", std::u16string(u"a\0b\0", 4)},
        ModifiedUtf8Case{"supplementaryAsTwoSurrogates", "\xED\xA0\xBD\xED\xB8\x80!", u"\U0001F600!"},
        ModifiedUtf8Case{"pairsBackToBack", "\xED\xA0\xBD\xED\xB8\x80\xED\xAF\xBF\xED\xBF\xBF",
                         u"\U0001F600\U0010FFFF"},
        ModifiedUtf8Case{"plainFourByteUtf8", "\xF0\x9F\x98\x80", u"\U0001F600"},
        ModifiedUtf8Case{"besideTheSurrogates", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},
        ModifiedUtf8Case{"highWithoutLow", "\xED\xA0\xBDx", u"\uFFFDx"},
        ModifiedUtf8Case{"lowWithoutHigh", "x\xED\xB8\x80", u"x\uFFFD"},
        ModifiedUtf8Case{"twoHighs", "\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\U0001F600"},
        ModifiedUtf8Case{"highThenCutLow", "\xED\xA0\xBD\xED\xB8", u"\uFFFD\uFFFD"},
        ModifiedUtf8Case{"cutHigh", "a\xED\xA0", u"a\uFFFD"},
        ModifiedUtf8Case{"c0NotBeforeNul", "\xC0\x81\xC0", u"\uFFFD\uFFFD\uFFFD"},
        ModifiedUtf8Case{"brokenUtf8BeforeAPair", "\xE2\x82\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\U0001F600"}),
    caseName<ModifiedUtf8Case>);

TEST(Utf16LittleEndian, DropsAnOddLastByteAndKeepsLoneSurrogates)
{
    const std::uint8_t bytes[] = {0x41, 0x00, 0x00, 0xD8, 0xAC, 0x20, 0x42};
    std::u16string text = platform::portable::textFromUtf16LittleEndian(bytes, sizeof bytes);
    EXPECT_EQ(text, (std::u16string{u'A', u'\xD800', u'\u20AC'}));
    EXPECT_EQ(platform::portable::utf16LittleEndian(text), std::vector<std::uint8_t>(bytes, bytes + 6));
}

struct CaseCase {
    const char* name;
    std::u16string a;
    std::u16string b;
    bool equal;
};

class EqualsIgnoringAsciiCase : public testing::TestWithParam<CaseCase> {};

TEST_P(EqualsIgnoringAsciiCase, FoldsOnlyTheAsciiLetters)
{
    EXPECT_EQ(platform::portable::equalsIgnoringAsciiCase(GetParam().a, GetParam().b), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualsIgnoringAsciiCase,
                         testing::Values(CaseCase{"lettersOfEitherCase", u"Main Class", u"mAIN cLASS", true},
                                         CaseCase{"differentLengths", u"Yes", u"Yess", false},
                                         // '@' and '`', '[' and '{' lie 32 apart as the letters do.
                                         CaseCase{"atIsNoLetter", u"@", u"`", false},
                                         CaseCase{"bracketIsNoLetter", u"[", u"{", false},
                                         CaseCase{"nonAsciiLettersKeepTheirCase", u"\u00C9", u"\u00E9", false}),
                         [](const testing::TestParamInfo<CaseCase>& info) { return std::string(info.param.name); });

}  // namespace
