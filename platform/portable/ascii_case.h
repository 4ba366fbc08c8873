// Letter case as the system's names know it: only the 26 ASCII letters have
// two cases. Every other character, a byte of a multi-byte character among
// them, stays as it is.
#pragma once

#include <algorithm>
#include <string_view>

namespace platform::portable {

template <typename Char>
constexpr Char toLowerAscii(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
constexpr Char toUpperAscii(Char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
bool equalsIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Char x, Char y) {
               return toLowerAscii(x) == toLowerAscii(y);
           });
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return equalsIgnoringAsciiCase<char>(a, b);
}

inline bool equalsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    return equalsIgnoringAsciiCase<char16_t>(a, b);
}

}  // namespace platform::portable
