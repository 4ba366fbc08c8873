#include "platform/memory_status.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <memory>

namespace {

constexpr std::uint64_t kOneMegabyte = 1024 * 1024;

// The free address space is this process's own, not the machine's. (Wine
// reports a fixed figure, so the Windows build cannot show it there.)
TEST(MemoryStatus, FreeAddressSpaceShrinksAsTheProcessMapsMore)
{
    std::uint64_t before = platform::memoryStatus().availableVirtual;
    // Reserved, not touched: it costs address space, not memory.
    std::unique_ptr<char[]> block(new char[256 * kOneMegabyte]);
    static_cast<volatile char*>(block.get())[0] = 1;
    std::uint64_t during = platform::memoryStatus().availableVirtual;
    block.reset();
    EXPECT_LT(during, before);
}

TEST(MemoryStatus, AnAddressSpaceLimitBoundsTheFreeSpace)
{
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &original), 0);
    const std::uint64_t freeBefore = platform::memoryStatus().availableVirtual;
    const std::uint64_t inUse = (std::uint64_t{1} << 47) - freeBefore;
    if (original.rlim_cur != RLIM_INFINITY) {
        GTEST_SKIP() << "the process runs under a limit already";
    }
    if (inUse > (std::uint64_t{1} << 40)) {
        GTEST_SKIP() << "the user address space is not x86-64's";
    }
    // One gigabyte beyond what the process holds now, and the old limit back after.
    rlimit lowered = original;
    lowered.rlim_cur = inUse + 1024 * kOneMegabyte;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    const std::uint64_t freeUnderLimit = platform::memoryStatus().availableVirtual;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &original), 0);
    EXPECT_GT(freeUnderLimit, 1000 * kOneMegabyte);
    EXPECT_LE(freeUnderLimit, 1024 * kOneMegabyte);
}

}  // namespace
