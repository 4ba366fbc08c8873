#include "platform/memory_status.h"

#include <gtest/gtest.h>

#include <memory>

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

TEST(MemoryStatus, FreeAddressSpaceShrinksAsTheProcessMapsMore)
{
    std::uint64_t before = platform::memoryStatus().availableVirtual;
    // Reserved, not touched: it costs address space, not memory.
    std::unique_ptr<char[]> block(new char[256 * kMegabyte]);
    static_cast<volatile char*>(block.get())[0] = 1;
    std::uint64_t during = platform::memoryStatus().availableVirtual;
    block.reset();
    EXPECT_LT(during, before);
}

}  // namespace
