#include "thread_stack.h"

#include <cstdint>

#include "platform/win32/windows_api.h"

namespace stand_in {

std::uint64_t currentThreadStackSize()
{
    // A thread's stack is one reservation: walk its regions from the base of
    // the one that holds a local variable, guard pages included.
    int local = 0;
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(&local, &region, sizeof region) == 0) {
        return 0;
    }
    void* reservation = region.AllocationBase;
    auto* address = static_cast<char*>(reservation);
    std::uint64_t size = 0;
    while (VirtualQuery(address, &region, sizeof region) != 0 && region.AllocationBase == reservation) {
        size += region.RegionSize;
        address += region.RegionSize;
    }
    return size;
}

}  // namespace stand_in
