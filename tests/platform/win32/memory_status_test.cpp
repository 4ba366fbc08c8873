#include "platform/memory_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/win32/windows_api.h"

namespace {

bool largeAddressAware()
{
    const auto* base = reinterpret_cast<const std::uint8_t*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return (nt->FileHeader.Characteristics & IMAGE_FILE_LARGE_ADDRESS_AWARE) != 0;
}

// The memory options measure what GlobalMemoryStatus reports, and a 32-bit
// program gets its figures as a 32-bit program sees them: physical memory
// and free address space capped at 2 GB (4 GB when the program is
// large-address aware), whatever the machine has. So on a machine with more
// memory the 32-bit launcher's "-Xmx50P" is half of 2 GB, as a 32-bit VM's
// heap could not be larger anyway; the 64-bit launcher's is half of the
// machine's memory.
TEST(MemoryStatus, GivesThePhysicalMemoryAsAProgramOfThisKindSeesIt)
{
    MEMORYSTATUSEX machine{};
    machine.dwLength = sizeof(machine);
    ASSERT_TRUE(GlobalMemoryStatusEx(&machine));
    std::uint64_t cap = UINT64_MAX;
    if (sizeof(void*) == 4) {
        cap = largeAddressAware() ? 0xFFFFFFFFu : 0x7FFFFFFFu;
    }

    platform::MemoryFigures figures = platform::memoryStatus();
    EXPECT_EQ(figures.totalPhysical, std::min<std::uint64_t>(machine.ullTotalPhys, cap));
    EXPECT_LE(figures.availableVirtual, cap);
}

}  // namespace
