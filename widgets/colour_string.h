// The text of a link colour, "red,green,blue", as the browser settings
// store it. Portable, so that every build can check the reading.
#pragma once

#include <cstdint>
#include <optional>

namespace widgets {

// "red,green,blue" as a colour 0x00BBGGRR; empty when the text is not three
// comma-separated numbers. Each number is read as atoi reads it and taken
// modulo 256; a red or green of -1 makes the text invalid. `text` ends at
// its NUL and may be of any length.
std::optional<std::uint32_t> parseColourString(const char* text);

}  // namespace widgets
