// The text helpers that the launcher, the posix seam and the packer share,
// on every build.
#include <gtest/gtest.h>

#include "platform/portable/ascii_case.h"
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
