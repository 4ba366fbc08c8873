#include "platform/text_conversion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/utf8_cases.h"

namespace {

// Text above the seam is UTF-8 on every build, whatever the system's code
// page: these tables hold both builds to it.
struct ConversionCase {
    const char* name;
    std::u16string wide;
    std::string narrow;
};

class Utf16ToUtf8 : public testing::TestWithParam<ConversionCase> {};

TEST_P(Utf16ToUtf8, Converts)
{
    EXPECT_EQ(platform::narrowFromUtf16(GetParam().wide), GetParam().narrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToUtf8,
    testing::Values(ConversionCase{"empty", u"", ""},
                    ConversionCase{"ascii", u"Main class was not specified. %s %d\n",
                                   "Main class was not specified. %s %d\n"},
                    ConversionCase{"twoBytes", u"\u00e9", "\xc3\xa9"},
                    ConversionCase{"threeBytes", u"\u20ac", "\xe2\x82\xac"},
                    ConversionCase{"cyrillicAndCjk", u"\u0414\u043C \u8868\u30BD", u8"\u0414\u043C \u8868\u30BD"},
                    ConversionCase{"surrogatePair", u"\U0001F600", "\xf0\x9f\x98\x80"},
                    ConversionCase{"loneHighSurrogate", std::u16string(1, u'\xD800') + u"x", "\xef\xbf\xbdx"},
                    ConversionCase{"loneLowSurrogate", std::u16string(1, u'\xDC00'), "\xef\xbf\xbd"}),
    caseName<ConversionCase>);

class Utf8ToUtf16 : public testing::TestWithParam<ConversionCase> {};

TEST_P(Utf8ToUtf16, Converts)
{
    EXPECT_EQ(platform::utf16FromNarrow(GetParam().narrow), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToUtf16,
    testing::Values(ConversionCase{"empty", u"", ""},
                    ConversionCase{"ascii", u"abc", "abc"},
                    ConversionCase{"twoBytes", u"\u00e9", "\xc3\xa9"},
                    ConversionCase{"cyrillicAndCjk", u"\u0414\u043C \u8868\u30BD", u8"\u0414\u043C \u8868\u30BD"},
                    ConversionCase{"surrogatePair", u"\U0001F600", "\xf0\x9f\x98\x80"},
                    ConversionCase{"strayContinuation", u"\uFFFDa", "\x80" "a"},
                    ConversionCase{"truncated", u"\uFFFD", "\xe2\x82"},
                    ConversionCase{"overlong", u"\uFFFD\uFFFD", "\xc0\xaf"}),
    caseName<ConversionCase>);

// What is not UTF-8 is replaced, never dropped, as Java's decoder replaces
// it: every build decodes the table the same way.
class IllFormedUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(IllFormedUtf8, IsReplacedAsJavaDoesNeverDropped)
{
    EXPECT_EQ(platform::utf16FromNarrow(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, IllFormedUtf8, testing::ValuesIn(utf8Cases()), caseName<Utf8Case>);

TEST(LeadByte, OnlyBytesThatStartAMultiByteCharacter)
{
    for (int byte = 0; byte < 0x100; ++byte) {
        EXPECT_EQ(platform::isLeadByte(static_cast<unsigned char>(byte)), byte >= 0xC0) << byte;
    }
}

struct NextCharacterCase {
    const char* name;
    std::string text;
    // Where each step lands, up to the terminator.
    std::vector<std::size_t> steps;
};

class NextCharacter : public testing::TestWithParam<NextCharacterCase> {};

TEST_P(NextCharacter, StepsOverWholeCharactersAndStopsAtTheEnd)
{
    const char* text = GetParam().text.c_str();
    std::vector<std::size_t> steps;
    for (const char* at = text; *at != '\0';) {
        at = platform::nextCharacter(at);
        steps.push_back(static_cast<std::size_t>(at - text));
    }
    EXPECT_EQ(steps, GetParam().steps);
    const char* end = text + GetParam().text.size();
    EXPECT_EQ(platform::nextCharacter(end), end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextCharacter,
    testing::Values(NextCharacterCase{"empty", "", {}},
                    NextCharacterCase{"ascii", "a,b", {1, 2, 3}},
                    // é, 表, 😀, then a comma: no byte of the three is one.
                    NextCharacterCase{"oneToFourBytes", u8"\u00E9\u8868\U0001F600,", {2, 5, 9, 10}},
                    // A continuation byte with no lead goes along with the
                    // character before it, or alone at the start.
                    NextCharacterCase{"strayContinuations", "\x80\x80,a\x80", {2, 3, 5}},
                    NextCharacterCase{"cutByTheTerminator", "a\xE2\x82", {1, 3}}),
    caseName<NextCharacterCase>);

}  // namespace
