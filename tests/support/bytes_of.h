#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a text as they stand, for tests that feed readers of raw bytes.
inline std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
