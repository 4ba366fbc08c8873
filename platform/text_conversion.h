// Conversions between UTF-16 and narrow strings in the process's ANSI code
// page (the system's, on every thread whatever its locale), and the code
// page's double-byte rule.
#pragma once

#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::string narrowFromUtf16(std::u16string_view text);

[[nodiscard]] std::u16string utf16FromNarrow(std::string_view text);

// True when `byte` starts a double-byte character of the ANSI code page, so
// that the byte after it is part of the same character.
[[nodiscard]] bool isLeadByte(unsigned char byte);

// The character after the one at `text` in a NUL-terminated string of the
// ANSI code page; `text` itself at the terminator.
[[nodiscard]] const char* nextCharacter(const char* text);

}  // namespace platform
