// Time limits of the seam's waits, in milliseconds.
#pragma once

#include <cstdint>

namespace platform {

// A wait that ends only when what it waits for happens.
constexpr std::uint32_t kWaitWithoutLimit = 0xFFFFFFFF;

}  // namespace platform
