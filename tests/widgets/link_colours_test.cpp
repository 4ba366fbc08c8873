#include "widgets/link_colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "anchor_colour_values.h"
#include "support/case_name.h"

namespace {

using widgets::isUsableColourValue;
using widgets::parseColourString;

struct ColourStringCase {
    const char* name;
    const char* text;
    std::optional<COLORREF> colour;
};

void PrintTo(const ColourStringCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ColourString : public testing::TestWithParam<ColourStringCase> {};

TEST_P(ColourString, ParsesAsTheBrowserSettingsDo)
{
    const ColourStringCase& c = GetParam();
    EXPECT_EQ(parseColourString(c.text), c.colour) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourString,
    testing::Values(
        ColourStringCase{"Blue", "0,0,255", RGB(0, 0, 255)},
        ColourStringCase{"Green", "0,128,0", RGB(0, 128, 0)},
        ColourStringCase{"White", "255,255,255", RGB(255, 255, 255)},
        // Components land in their own bytes, not swapped.
        ColourStringCase{"ComponentsInTheirOwnBytes", "1,2,3", RGB(1, 2, 3)},
        // Each component is taken modulo 256.
        ColourStringCase{"RedModulo256", "300,0,0", RGB(44, 0, 0)},
        ColourStringCase{"GreenAndBlueModulo256", "0,256,513", RGB(0, 0, 1)},
        // Read as atoi reads: blanks first, a sign, digits to the first other
        // character, no digits as 0.
        ColourStringCase{"BlanksAndSigns", " 12,+34 ,-56", RGB(12, 34, 200)},
        ColourStringCase{"NoDigitsAsZero", "a,b,c", RGB(0, 0, 0)},
        ColourStringCase{"EmptyPartsAsZero", ",,5", RGB(0, 0, 5)},
        ColourStringCase{"DigitsToTheFirstOtherCharacter", "7x,8y,9z", RGB(7, 8, 9)},
        // Blue is whatever follows the second comma, read the same way.
        ColourStringCase{"ThirdCommaEndsBlue", "1,2,3,4", RGB(1, 2, 3)},
        ColourStringCase{"BlankBlueAsZero", "1,2, ", RGB(1, 2, 0)},
        // -1 marks a missing red or green; a blue of -1 is just 255, and any
        // other negative number is a colour too.
        ColourStringCase{"RedMinusOneIsMissing", "-1,0,0", std::nullopt},
        ColourStringCase{"GreenMinusOneIsMissing", "0,-1,0", std::nullopt},
        ColourStringCase{"BlueMinusOneIs255", "0,0,-1", RGB(0, 0, 255)},
        ColourStringCase{"OtherNegativeRed", "-2,0,0", RGB(254, 0, 0)},
        ColourStringCase{"RedMinusOneWithLeadingZeros", "-0001,0,0", std::nullopt},
        // Numbers longer than any 64-bit value are still taken modulo 256.
        ColourStringCase{"LongerThan64Bits", "99999999999999999999999,300,-000001", RGB(255, 44, 255)},
        // Fewer than three parts.
        ColourStringCase{"TwoParts", "0,0", std::nullopt},
        ColourStringCase{"NothingAfterTheSecondComma", "0,0,", std::nullopt},
        ColourStringCase{"OnlyCommas", ",,", std::nullopt},
        ColourStringCase{"OnePart", "0", std::nullopt},
        ColourStringCase{"Empty", "", std::nullopt}),
    caseName<ColourStringCase>);

struct ValueCase {
    const char* name;
    LONG result;
    DWORD type;
    std::string data;  // the bytes stored, terminator included where there is one
    bool usable;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColourValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ColourValue, IsParsedOnlyWhenItIsAShortTerminatedString)
{
    const ValueCase& c = GetParam();
    EXPECT_EQ(isUsableColourValue(c.result, c.type, c.data.data(), static_cast<DWORD>(c.data.size())), c.usable);
}

std::string terminated(const std::string& text)
{
    return std::string(text.c_str(), text.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourValue,
    testing::Values(
        ValueCase{"String", ERROR_SUCCESS, REG_SZ, terminated("0,128,0"), true},
        ValueCase{"ExpandableString", ERROR_SUCCESS, REG_EXPAND_SZ, terminated("0,128,0"), true},
        ValueCase{"ElevenCharacters", ERROR_SUCCESS, REG_SZ, terminated("255,255,255"), true},
        ValueCase{"NulsAfterTheText", ERROR_SUCCESS, REG_SZ, std::string("1,2,3\0\0\0", 8), true},
        ValueCase{"ThirteenCharacters", ERROR_SUCCESS, REG_SZ, terminated("255, 255, 255"), false},
        // What the registry answers when the value does not fit the buffer.
        ValueCase{"DidNotFit", ERROR_MORE_DATA, REG_SZ, std::string(12, 'x'), false},
        ValueCase{"ReadFailed", ERROR_FILE_NOT_FOUND, REG_SZ, terminated("0,128,0"), false},
        ValueCase{"Number", ERROR_SUCCESS, REG_DWORD, std::string("\x00\x80\x00\x00", 4), false},
        ValueCase{"Binary", ERROR_SUCCESS, REG_BINARY, terminated("0,128,0"), false},
        ValueCase{"MultiString", ERROR_SUCCESS, REG_MULTI_SZ, terminated(terminated("0,128,0")), false},
        ValueCase{"Unterminated", ERROR_SUCCESS, REG_SZ, "0,128,0", false},
        ValueCase{"TerminatorOnly", ERROR_SUCCESS, REG_SZ, std::string(1, '\0'), false},
        ValueCase{"NoData", ERROR_SUCCESS, REG_SZ, "", false}),
    caseName<ValueCase>);

// A value as the test stores it; no type means the value is absent.
struct StoredValue {
    DWORD type = REG_NONE;
    std::string data;
};

StoredValue stringValue(const std::string& text)
{
    return StoredValue{REG_SZ, terminated(text)};
}

struct RegistryCase {
    const char* name;
    StoredValue link;
    StoredValue visited;
    COLORREF linkColour;
    COLORREF visitedColour;
};

void PrintTo(const RegistryCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegistryColours : public testing::TestWithParam<RegistryCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(values_.ready());
        const RegistryCase& c = GetParam();
        store(AnchorColourValues::kLinkValue, c.link);
        store(AnchorColourValues::kVisitedValue, c.visited);
    }

    void store(const char* name, const StoredValue& value)
    {
        if (value.type != REG_NONE) {
            ASSERT_TRUE(values_.set(name, value.type, value.data));
        }
    }

    AnchorColourValues values_;
};

TEST_P(RegistryColours, ReplaceTheDefaultsOnlyWithValidValues)
{
    const RegistryCase& c = GetParam();
    COLORREF link = kDefaultLink;
    COLORREF visited = kDefaultVisited;
    widgets::readLinkColours(link, visited);
    EXPECT_EQ(link, c.linkColour);
    EXPECT_EQ(visited, c.visitedColour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryColours,
    testing::Values(
        RegistryCase{"Absent", {}, {}, kDefaultLink, kDefaultVisited},
        RegistryCase{"Both", stringValue("0,128,0"), stringValue("255,0,0"), RGB(0, 128, 0), RGB(255, 0, 0)},
        RegistryCase{"ElevenCharacters", stringValue("255,255,255"), {}, RGB(255, 255, 255), kDefaultVisited},
        RegistryCase{"ThirteenCharacters", stringValue("255, 255, 255"), stringValue("255, 255, 255"),
                     kDefaultLink, kDefaultVisited},
        RegistryCase{"Number", StoredValue{REG_DWORD, std::string("\x00\x80\x00\x00", 4)}, {}, kDefaultLink,
                     kDefaultVisited},
        RegistryCase{"ExpandableString", StoredValue{REG_EXPAND_SZ, terminated("0,0,128")}, {}, RGB(0, 0, 128),
                     kDefaultVisited},
        RegistryCase{"OneComma", stringValue("0,0"), {}, kDefaultLink, kDefaultVisited},
        RegistryCase{"NothingAfterTheSecondComma", stringValue("0,0,"), {}, kDefaultLink, kDefaultVisited},
        RegistryCase{"Empty", stringValue(""), stringValue(""), kDefaultLink, kDefaultVisited},
        RegistryCase{"OnlyVisitedValid", stringValue("-1,0,0"), stringValue("0,255,0"), kDefaultLink,
                     RGB(0, 255, 0)}),
    caseName<RegistryCase>);

TEST(RegistryColour, StoredWithoutItsTerminatorIsNotUsed)
{
    AnchorColourValues values;
    ASSERT_TRUE(values.ready());
    ASSERT_TRUE(values.set(AnchorColourValues::kLinkValue, REG_SZ, "0,128,0"));
    // The registry hands back what was stored: seven bytes, no terminator
    // among them (it may write one after them in the buffer).
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\Settings", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char data[widgets::kColourValueBufferSize] = {};
    DWORD size = sizeof data;
    LONG result = RegQueryValueExA(key, AnchorColourValues::kLinkValue, nullptr, nullptr,
                                   reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
    ASSERT_EQ(size, 7u);

    COLORREF link = kDefaultLink;
    COLORREF visited = kDefaultVisited;
    widgets::readLinkColours(link, visited);
    EXPECT_EQ(link, kDefaultLink);
}

}  // namespace
