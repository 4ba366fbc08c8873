#include "vmhost/memory_options.h"

#include <gtest/gtest.h>

#include "base/launcher_context.h"

namespace {

struct PercentageFormCase {
    const char* name;
    std::string token;
    bool isPercentage;
};

class IsMemoryPercentage : public testing::TestWithParam<PercentageFormCase> {};

TEST_P(IsMemoryPercentage, NeedsTheExactPrefixAndABaseLetter)
{
    EXPECT_EQ(isMemoryPercentage(GetParam().token), GetParam().isPercentage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsMemoryPercentage,
    testing::Values(PercentageFormCase{"maximumPhysical", "-Xmx50P", true},
                    PercentageFormCase{"initialLowerCase", "-Xms10:256p", true},
                    PercentageFormCase{"stackVirtual", "-Xss1T", true},
                    PercentageFormCase{"virtualLowerCase", "-Xmx50t", true},
                    PercentageFormCase{"prefixCaseCounts", "-XMX50P", false},
                    PercentageFormCase{"absoluteSize", "-Xmx512m", false},
                    PercentageFormCase{"otherOption", "-Dx=P", false},
                    PercentageFormCase{"tooShort", "-Xm", false},
                    PercentageFormCase{"prefixAlone", "-Xmx", false},
                    PercentageFormCase{"letterOnly", "-XmxP", true}),
    [](const testing::TestParamInfo<PercentageFormCase>& info) { return std::string(info.param.name); });

struct NumberListCase {
    const char* name;
    std::string text;
    std::size_t start;
    std::vector<std::int32_t> numbers;
};

class ParseNumberList : public testing::TestWithParam<NumberListCase> {};

TEST_P(ParseNumberList, ReadsColonSeparatedNumbers)
{
    NumberList list = parseNumberList(GetParam().text);
    EXPECT_EQ(list.start, GetParam().start);
    EXPECT_EQ(list.numbers, GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberList,
    testing::Values(NumberListCase{"empty", "", 0, {}},
                    NumberListCase{"noNumber", "-Xmx", 4, {}},
                    NumberListCase{"one", "-Xmx50P", 4, {50}},
                    NumberListCase{"three", "-Xmx75:0:512P", 4, {75, 0, 512}},
                    NumberListCase{"emptyFirst", "-Xmx:64P", 4, {0, 64}},
                    NumberListCase{"trailingColon", "10:", 0, {10, 0}},
                    NumberListCase{"moreThanThree", "1:2:3:4", 0, {1, 2, 3, 4}},
                    NumberListCase{"otherCharactersSkipped", "x1a2:b3", 1, {12, 3}},
                    NumberListCase{"unitIsNoNumber", "512k", 0, {512}}),
    [](const testing::TestParamInfo<NumberListCase>& info) { return std::string(info.param.name); });

constexpr std::uint64_t kGigabyte = 1073741824;

struct RewriteCase {
    const char* name;
    std::string token;
    std::string rewritten;
};

class RewriteMemoryPercentage : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteMemoryPercentage, GivesKilobytesOfTheBase)
{
    // 1 GiB of physical memory and 3 GiB of free address space.
    platform::MemoryFigures figures;
    figures.totalPhysical = kGigabyte;
    figures.availableVirtual = 3 * kGigabyte;
    std::string token = GetParam().token;
    rewriteMemoryPercentage(token, figures);
    EXPECT_EQ(token, GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteMemoryPercentage,
    testing::Values(RewriteCase{"half", "-Xmx50P", "-Xmx524288K"},
                    RewriteCase{"minimumTaken", "-Xms10:256P", "-Xms262144K"},
                    RewriteCase{"maximumTaken", "-Xmx75:0:512P", "-Xmx524288K"},
                    RewriteCase{"minimumWinsOverMaximum", "-Xmx50:512:256P", "-Xmx524288K"},
                    RewriteCase{"emptyPercentage", "-Xmx:64P", "-Xmx65536K"},
                    RewriteCase{"lowerCaseBase", "-Xmx25p", "-Xmx262144K"},
                    RewriteCase{"freeAddressSpace", "-Xmx50t", "-Xmx1572864K"},
                    RewriteCase{"freeAddressSpaceUpperCase", "-Xms10T", "-Xms314572K"},
                    RewriteCase{"beyondTheBase", "-Xmx150P", "-Xmx1572864K"},
                    RewriteCase{"truncated", "-Xss1P", "-Xss10485K"},
                    RewriteCase{"numbersAfterTheThirdIgnored", "-Xmx50:0:256:9P", "-Xmx262144K"},
                    RewriteCase{"noNumbers", "-XmxP", "-XmxP0K"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

TEST(RewriteMemoryPercentageLimits, SizesBeyond32BitsStopAtTheLargest)
{
    // A 64-bit process has about 128 TiB of free address space.
    platform::MemoryFigures figures;
    figures.totalPhysical = kGigabyte;
    figures.availableVirtual = std::uint64_t{128} << 40;
    std::string token = "-Xmx50t";
    rewriteMemoryPercentage(token, figures);
    EXPECT_EQ(token, "-Xmx4294967295K");

    // A maximum still lowers it.
    token = "-Xmx50:0:4096t";
    rewriteMemoryPercentage(token, figures);
    EXPECT_EQ(token, "-Xmx4194304K");
}

struct StackSizeCase {
    const char* name;
    std::string value;  // after "-Xss"
    std::uint32_t stackSize;
};

class ApplyStackSizeOption : public testing::TestWithParam<StackSizeCase> {};

TEST_P(ApplyStackSizeOption, SetsTheThreadStackSize)
{
    LauncherContext context;
    context.threadStackSize = 777;  // left as it is unless the value qualifies
    applyStackSizeOption(context, GetParam().value);
    EXPECT_EQ(context.threadStackSize, GetParam().stackSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyStackSizeOption,
    testing::Values(StackSizeCase{"kilobytes", "512k", 524288},
                    StackSizeCase{"kilobytesUpperCase", "512K", 524288},
                    StackSizeCase{"megabytes", "1m", 1048576},
                    StackSizeCase{"megabytesUpperCase", "2M", 2097152},
                    StackSizeCase{"gigabytes", "1g", 1073741824},
                    StackSizeCase{"bytes", "4096", 4096},
                    StackSizeCase{"rewrittenPercentage", "10485K", 10485 * 1024},
                    StackSizeCase{"largestThatFits", "4194303k", 4194303u * 1024},
                    // Past 32 bits the size stops at the largest a thread takes.
                    StackSizeCase{"fourGigabytes", "4g", 4294967295u},
                    StackSizeCase{"fiveGigabytes", "5g", 4294967295u},
                    StackSizeCase{"exactlyFourGigabytesInMegabytes", "4096m", 4294967295u},
                    StackSizeCase{"numberPast32Bits", "4294967296", 4294967295u},
                    StackSizeCase{"numberPast64Bits", "99999999999999999999999k", 4294967295u},
                    StackSizeCase{"empty", "", 777},
                    StackSizeCase{"colon", ":256k", 777},
                    StackSizeCase{"equalsSign", "=1m", 777},
                    StackSizeCase{"twoNumbers", "1:2k", 777},
                    StackSizeCase{"unitAlone", "k", 777}),
    [](const testing::TestParamInfo<StackSizeCase>& info) { return std::string(info.param.name); });

}  // namespace
