// The conversions at each call of a wide ("W") function: the seam's UTF-8
// (platform/text_conversion.h) to the system's UTF-16 and back, in the
// types the Windows headers take.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_conversion.h"

namespace platform::win32 {

// UTF-16 of `text`; c_str() gives the LPCWSTR to pass.
[[nodiscard]] inline std::wstring wideText(std::string_view text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is UTF-16");
    std::u16string wide = utf16FromNarrow(text);
    return std::wstring(wide.begin(), wide.end());
}

// UTF-8 of the first `length` characters of `text`.
[[nodiscard]] inline std::string utf8Text(const wchar_t* text, std::size_t length)
{
    return narrowFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

// UTF-8 of the NUL-terminated `text`.
[[nodiscard]] inline std::string utf8Text(const wchar_t* text)
{
    return utf8Text(text, std::char_traits<wchar_t>::length(text));
}

}  // namespace platform::win32
