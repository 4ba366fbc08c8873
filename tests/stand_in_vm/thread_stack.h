// The stack of the calling thread, as the system reserved it.
#pragma once

#include <cstdint>

namespace stand_in {

// Bytes reserved for the calling thread's stack; 0 when the system does not
// say.
std::uint64_t currentThreadStackSize();

}  // namespace stand_in
