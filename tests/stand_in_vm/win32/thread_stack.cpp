#include "thread_stack.h"

#include <cstdint>

#include "platform/win32/windows_api.h"

namespace stand_in {

std::uint64_t currentThreadStackSize()
{
    // The thread information block gives the top of the stack; the region
    // that holds a local variable starts at the bottom of the reservation,
    // guard pages included.
    auto* block = reinterpret_cast<NT_TIB*>(NtCurrentTeb());
    MEMORY_BASIC_INFORMATION region;
    int local = 0;
    if (VirtualQuery(&local, &region, sizeof region) == 0) {
        return 0;
    }
    auto top = reinterpret_cast<std::uintptr_t>(block->StackBase);
    auto bottom = reinterpret_cast<std::uintptr_t>(region.AllocationBase);
    return top > bottom ? top - bottom : 0;
}

}  // namespace stand_in
