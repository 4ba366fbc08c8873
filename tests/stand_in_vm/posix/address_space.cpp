#include "address_space.h"

#include <cstddef>
#include <sys/mman.h>

namespace stand_in {

namespace {

struct Reservation {
    void* start;
    std::size_t size;
};

// Enough places for every reservation: each size from the largest down to
// the smallest is taken at most a few times.
Reservation reserved[4096];
std::size_t reservedCount = 0;

}  // namespace

void crowdAddressSpace()
{
    // From the largest size a process can have free down to the smallest
    // kept: a size that fails is halved, one that succeeds is tried again.
    std::size_t size = sizeof(void*) == 8 ? static_cast<std::size_t>(1) << 46 : static_cast<std::size_t>(1) << 31;
    while (size >= (static_cast<std::size_t>(1) << 20) && reservedCount < sizeof reserved / sizeof reserved[0]) {
        void* taken = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (taken == MAP_FAILED) {
            size /= 2;
            continue;
        }
        reserved[reservedCount++] = Reservation{taken, size};
    }
}

void freeAddressSpace()
{
    while (reservedCount > 0) {
        --reservedCount;
        munmap(reserved[reservedCount].start, reserved[reservedCount].size);
    }
}

}  // namespace stand_in
