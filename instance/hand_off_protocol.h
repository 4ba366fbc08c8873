// What a second start and the primary say to each other, beyond the block.
#pragma once

#include <cstdint>
#include <string>

// The second parameter of the primary's acknowledgement: it has copied the
// request's arguments, so the next second start may write the block. A
// reply has 0 there.
constexpr std::uint32_t kArgumentsTaken = 1;

// The lock that a second start holds from writing its arguments into the
// block until the primary has taken them, so that no two requests share it.
inline std::string handOffMutexName(const std::string& instanceName)
{
    return instanceName + "_upr_mtx";
}
