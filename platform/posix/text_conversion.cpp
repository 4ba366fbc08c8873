#include "platform/text_conversion.h"

#include "platform/portable/utf8.h"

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
