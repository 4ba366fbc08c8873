#include "tools/ini_text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/code_page_text.h"
#include "platform/portable/utf8.h"
#include "platform/text_conversion.h"

namespace packer {

namespace {

bool startsWith(const Bytes& bytes, std::initializer_list<std::uint8_t> mark)
{
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// The bytes from `start` on, as the text they hold.
std::string_view textOf(const Bytes& bytes, std::size_t start)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + start, bytes.size() - start);
}

std::u16string withCrLf(const std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (text[n] == u'\r') {
            out += u"\r\n";
            if (n + 1 < text.size() && text[n + 1] == u'\n') {
                ++n;
            }
        } else if (text[n] == u'\n') {
            out += u"\r\n";
        } else {
            out += text[n];
        }
    }
    return out;
}

}  // namespace

bool iniTextFromFile(const Bytes& bytes, std::u16string& text, std::string& error)
{
    std::u16string decoded;
    if (startsWith(bytes, {0xFF, 0xFE})) {
        if (bytes.size() % 2 != 0) {
            error = "it is UTF-16 with an odd number of bytes";
            return false;
        }
        decoded = textFromUtf16LittleEndian(bytes.data() + 2, bytes.size() - 2);
    } else if (startsWith(bytes, {0xFE, 0xFF})) {
        error = "it is UTF-16 big-endian; save it as UTF-16LE or UTF-8";
        return false;
    } else if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        bool valid = false;
        decoded = platform::portable::utf16FromUtf8(textOf(bytes, 3), valid);
        if (!valid) {
            error = "it is marked as UTF-8 but is not valid UTF-8";
            return false;
        }
    } else {
        // Strict: bytes that are not all UTF-8 are the ANSI code page's.
        bool valid = false;
        decoded = platform::portable::utf16FromUtf8(textOf(bytes, 0), valid);
        if (!valid) {
            decoded = platform::utf16FromNarrow(platform::utf8FromCodePageText(textOf(bytes, 0)));
        }
    }
    text = withCrLf(decoded);
    return true;
}

}  // namespace packer
