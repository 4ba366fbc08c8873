// The block through which a second start of the launcher reaches the
// primary instance: a small header that the primary writes, and an area
// that holds one second start's arguments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/string_list.h"

constexpr std::size_t kArgumentAreaSize = 1040;

struct InstanceBlock {
    std::uint32_t listenerThreadId;  // target of requests and of the quit message
    std::uint32_t primaryProcessId;
    std::uint32_t handOffMessage;    // never 0 in a usable block
    unsigned char argumentArea[kArgumentAreaSize];
};
// Both processes map the same bytes; the layout must not drift with the compiler.
static_assert(sizeof(InstanceBlock) == 1052, "the shared block is 1052 bytes");
static_assert(offsetof(InstanceBlock, argumentArea) == 12, "the argument area follows the 12-byte header");

// The listener's thread id is written by the listener once it can receive
// and read by other threads and processes while it may be written: whole,
// never torn, and with the listener's set-up visible to whoever sees it.
inline void publishListenerThreadId(InstanceBlock& block, std::uint32_t id)
{
    __atomic_store_n(&block.listenerThreadId, id, __ATOMIC_RELEASE);
}

inline std::uint32_t listenerThreadIdOf(const InstanceBlock& block)
{
    return __atomic_load_n(&block.listenerThreadId, __ATOMIC_ACQUIRE);
}

// The arguments are the launcher's own UTF-8 text, copied byte for byte;
// UTF-8 has no NUL inside a character, so the rule below holds for it. The
// layout is the one the ANSI launchers used: the block is named after the
// executable's full path, so a second start meets a primary of the same
// file, and Windows does not overwrite an executable that runs. (One that
// an installer renamed while it ran, and put a new one in its place, would
// meet the new one: ASCII arguments still pass between them as they are.)

// Encodes `arguments` into `area`: each followed by a NUL, then one more
// NUL, the rest zero. False, with the area untouched, when that takes more
// than the area holds.
bool writeArguments(const StringList& arguments, unsigned char (&area)[kArgumentAreaSize]);

// Decodes `area`: strings up to a NUL, ending at the first empty string
// after the first (a double NUL); a string still open at the area's last
// byte is dropped.
StringList readArguments(const unsigned char (&area)[kArgumentAreaSize]);
