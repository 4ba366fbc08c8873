#include "instance/instance_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Area = unsigned char[kArgumentAreaSize];

// An area with `text` at its start and zeros after it.
void fill(Area& area, const std::string& text)
{
    std::memset(area, 0, kArgumentAreaSize);
    std::memcpy(area, text.data(), std::min(text.size(), kArgumentAreaSize));
}

struct RoundTripCase {
    const char* name;
    StringList written;
    std::string encoded;  // the area's first bytes; the rest is zero
    StringList received;
};

class ArgumentAreaRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ArgumentAreaRoundTrip, EncodesAndDecodesByTheBlocksRule)
{
    const RoundTripCase& c = GetParam();
    Area area;
    std::memset(area, 0x5A, kArgumentAreaSize);  // what an earlier request left
    ASSERT_TRUE(writeArguments(c.written, area));
    Area expected;
    fill(expected, c.encoded);
    EXPECT_EQ(0, std::memcmp(area, expected, kArgumentAreaSize));
    EXPECT_EQ(readArguments(area), c.received);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentAreaRoundTrip,
    testing::Values(
        RoundTripCase{"noArgumentsArriveAsOneEmptyString", {}, std::string("\0", 1), {""}},
        RoundTripCase{"onlyAnEmptyStringReadsTheSame", {""}, std::string("\0\0", 2), {""}},
        RoundTripCase{"severalInOrder", {"a", "bc", "d e"}, std::string("a\0bc\0d e\0", 9), {"a", "bc", "d e"}},
        RoundTripCase{"anEmptyArgumentEndsTheList", {"a", "", "c"}, std::string("a\0\0c\0", 5), {"a"}},
        RoundTripCase{"anEmptyFirstArgumentArrivesIntact", {"", "b"}, std::string("\0b\0", 3), {"", "b"}},
        RoundTripCase{"bytesAreCopiedAsTheyAre", {"\xE8\xA1\xA8\\", "\xC3\xA9"},
                      std::string("\xE8\xA1\xA8\\\0\xC3\xA9\0", 8), {"\xE8\xA1\xA8\\", "\xC3\xA9"}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST(ArgumentArea, TakesExactlyWhatFitsAndLeavesTheAreaUntouchedOtherwise)
{
    // One argument of n bytes encodes to n + 2.
    const std::string fits(kArgumentAreaSize - 2, 'x');
    Area area;
    ASSERT_TRUE(writeArguments({fits}, area));
    EXPECT_EQ(readArguments(area), StringList{fits});

    std::memset(area, 0x5A, kArgumentAreaSize);
    EXPECT_FALSE(writeArguments({fits + "y"}, area));
    EXPECT_FALSE(writeArguments({fits.substr(2), "ab"}, area));  // 1041 bytes over two arguments
    EXPECT_TRUE(std::all_of(area, area + kArgumentAreaSize, [](unsigned char b) { return b == 0x5A; }));
}

TEST(ArgumentArea, ReadsOnlyWhatEndsBeforeTheLastByte)
{
    struct Case {
        const char* name;
        std::string text;
        StringList expected;
    };
    const std::string full(kArgumentAreaSize, 'x');
    const Case cases[] = {
        // Written by no launcher, but any process of the user can write the block.
        {"noEndAtAll", full, {}},
        {"completedStringsKeptUnfinishedDropped", "a" + std::string(1, '\0') + full.substr(2), {"a"}},
        {"aNulAtTheSecondLastByteEndsAString",
         std::string(kArgumentAreaSize - 2, 'x') + std::string(1, '\0') + "z",
         {std::string(kArgumentAreaSize - 2, 'x')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area area;
        fill(area, c.text);
        EXPECT_EQ(readArguments(area), c.expected);
    }
}

}  // namespace
