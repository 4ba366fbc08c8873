#include "platform/portable/utf16_little_endian.h"

namespace platform::portable {

std::u16string textFromUtf16LittleEndian(const void* bytes, std::size_t size)
{
    const auto* byte = static_cast<const std::uint8_t*>(bytes);
    std::u16string text(size / 2, u'\0');
    for (std::size_t unit = 0; unit < text.size(); ++unit) {
        text[unit] = static_cast<char16_t>(byte[2 * unit] | byte[2 * unit + 1] << 8);
    }
    return text;
}

std::vector<std::uint8_t> utf16LittleEndian(std::u16string_view text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * text.size());
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

}  // namespace platform::portable
