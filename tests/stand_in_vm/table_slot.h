// A function table's entry number from its offset, so that the tables can
// be held to the published slot numbers.
#pragma once

#include <cstddef>

namespace stand_in {

constexpr std::size_t slot(std::size_t offset) { return offset / sizeof(void*); }

}  // namespace stand_in
