#include "platform/text_conversion.h"

#include "platform/portable/utf8.h"

// The ANSI code page of this build is UTF-8.

namespace platform {

std::string narrowFromUtf16(std::u16string_view text)
{
    return portable::utf8FromUtf16(text);
}

std::u16string utf16FromNarrow(std::string_view text)
{
    // What is not UTF-8 becomes U+FFFD.
    bool valid = false;
    return portable::utf16FromUtf8(text, valid);
}

bool isLeadByte(unsigned char)
{
    // UTF-8 continuation bytes are never a blank or a quote, so byte scans
    // need not step over characters.
    return false;
}

const char* nextCharacter(const char* text)
{
    // A byte of a UTF-8 multi-byte character is never ASCII, so the bytes
    // a caller looks for are found stepping one byte at a time.
    return *text == '\0' ? text : text + 1;
}

}  // namespace platform
