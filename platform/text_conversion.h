// Text at the system boundary.
//
// Above the seam every string is UTF-8. The Windows seam calls the wide
// ("W") functions and converts at each call, UTF-8 to UTF-16 on the way in
// and back on the way out, so that any name a user or an installer gives
// (a profile folder named in Cyrillic, an argument in Chinese, an emoji)
// reaches the launcher whole, whatever the system's ANSI code page. The
// ANSI code page has one use left: the option strings that the Java VM
// takes, which it reads in that code page (platform/code_page_text.h).
// The host's system text is UTF-8 already.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
[[nodiscard]] std::string narrowFromUtf16(std::u16string_view text);

// UTF-8 to UTF-16; what is not UTF-8 becomes U+FFFD, never dropped: once for
// each maximal ill-formed part, as Java's decoder makes it
// (platform/portable/utf8.h).
[[nodiscard]] std::u16string utf16FromNarrow(std::string_view text);

// True when `byte` starts a UTF-8 character of more than one byte. No byte
// of such a character is ASCII, so a scan for a blank, a quote, a comma or
// a separator may step byte by byte; this says where a character starts.
[[nodiscard]] inline bool isLeadByte(unsigned char byte)
{
    return byte >= 0xC0;
}

// The character after the one at `text` in a NUL-terminated UTF-8 string:
// its lead byte and every continuation byte after it; `text` itself at the
// terminator.
[[nodiscard]] inline const char* nextCharacter(const char* text)
{
    if (*text == '\0') {
        return text;
    }
    ++text;
    while ((static_cast<unsigned char>(*text) & 0xC0) == 0x80) {
        ++text;
    }
    return text;
}

}  // namespace platform
