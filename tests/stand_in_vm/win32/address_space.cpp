#include "address_space.h"

#include <cstddef>

#include "platform/win32/windows_api.h"

namespace stand_in {

namespace {

// Enough places for every reservation: each size from the largest down to
// the smallest is taken at most a few times.
void* reserved[4096];
std::size_t reservedCount = 0;

}  // namespace

void crowdAddressSpace()
{
    // From the largest size the system can have free down to the smallest
    // kept: a size that fails is halved, one that succeeds is tried again.
    SIZE_T size = sizeof(void*) == 8 ? static_cast<SIZE_T>(1) << 46 : static_cast<SIZE_T>(1) << 31;
    while (size >= (static_cast<SIZE_T>(1) << 20) && reservedCount < sizeof reserved / sizeof reserved[0]) {
        void* taken = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
        if (taken == nullptr) {
            size /= 2;
            continue;
        }
        reserved[reservedCount++] = taken;
    }
}

void freeAddressSpace()
{
    while (reservedCount > 0) {
        VirtualFree(reserved[--reservedCount], 0, MEM_RELEASE);
    }
}

}  // namespace stand_in
