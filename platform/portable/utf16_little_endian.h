// UTF-16 as little-endian bytes, the form of a UTF-16 file and of the
// embedded configuration's resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::portable {

// The code units of `size` bytes, two bytes each, low byte first; an odd
// last byte forms none. No check of the units: a lone surrogate stays.
std::u16string textFromUtf16LittleEndian(const void* bytes, std::size_t size);

inline std::u16string textFromUtf16LittleEndian(const std::vector<std::uint8_t>& bytes)
{
    return textFromUtf16LittleEndian(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> utf16LittleEndian(std::u16string_view text);

}  // namespace platform::portable
