// The block through which a second start of the launcher reaches the
// primary instance: a small header that the primary writes, and an area
// that holds one second start's arguments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "launch/string_list.h"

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

// Encodes `arguments` into `area`: each followed by a NUL, then one more
// NUL, the rest zero. False, with the area untouched, when that takes more
// than the area holds.
bool writeArguments(const StringList& arguments, unsigned char (&area)[kArgumentAreaSize]);

// Decodes `area`: strings up to a NUL, ending at the first empty string
// after the first (a double NUL); a string still open at the area's last
// byte is dropped.
StringList readArguments(const unsigned char (&area)[kArgumentAreaSize]);
