#include "platform/memory_status.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

TEST(MemoryStatus, GivesPlausibleFigures)
{
    platform::MemoryFigures figures = platform::memoryStatus();
    // Some megabytes at least, and less than any machine or address space holds.
    EXPECT_GT(figures.totalPhysical, 64 * kMegabyte);
    EXPECT_LT(figures.totalPhysical, std::uint64_t{1} << 52);
    EXPECT_GT(figures.availableVirtual, 64 * kMegabyte);
    EXPECT_LE(figures.availableVirtual, std::uint64_t{1} << 48);
    if (sizeof(void*) == 4) {
        EXPECT_LE(figures.availableVirtual, std::uint64_t{4} << 30);
    }
}

}  // namespace
