#include "platform/text_conversion.h"

#include "platform/portable/utf8.h"

// One decoder for every build, rather than the system's MultiByteToWideChar
// on Windows: Wine's drops the character after a sequence cut short ("\xE9\n"
// gives U+FFFD alone), and Windows before Vista dropped ill-formed bytes
// altogether; this one replaces them as Java's decoder does.

namespace platform {

std::string narrowFromUtf16(std::u16string_view text)
{
    return portable::utf8FromUtf16(text);
}

std::u16string utf16FromNarrow(std::string_view text)
{
    bool valid = false;
    return portable::utf16FromUtf8(text, valid);
}

}  // namespace platform
