#include "widgets/link_colours.h"

#include <cstdint>

#include "platform/registry.h"

namespace widgets {

namespace {

constexpr const char* kSettingsKey = "Software\\Microsoft\\Internet Explorer\\Settings";
// Read and write, as the browser's own settings code opens the key.
constexpr REGSAM kSettingsAccess = 0x2001F;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer from the start of [begin, end) as atoi reads one:
// leading blanks, an optional sign, then digits up to the first other
// character; no digits give 0. The text is at most eleven characters, so
// 64 bits hold every value it can spell.
std::int64_t readInteger(const char* begin, const char* end)
{
    const char* at = begin;
    while (at < end && isBlank(*at)) {
        ++at;
    }
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < end && *at >= '0' && *at <= '9'; ++at) {
        value = value * 10 + (*at - '0');
    }
    return negative ? -value : value;
}

const char* textEnd(const char* text)
{
    while (*text != '\0') {
        ++text;
    }
    return text;
}

// The next comma at or after `from`, stepping whole characters of the ANSI
// code page so that the second byte of a double-byte character is never
// taken for one; null when there is none.
const char* findComma(const char* from)
{
    for (const char* at = from; *at != '\0'; at = CharNextA(at)) {
        if (*at == ',') {
            return at;
        }
    }
    return nullptr;
}

void readColourValue(HKEY key, const char* name, COLORREF& colour)
{
    char data[kColourValueBufferSize] = {};
    DWORD type = 0;
    DWORD size = sizeof data;
    LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    if (!isUsableColourValue(result, type, data, size)) {
        return;
    }
    if (std::optional<COLORREF> parsed = parseColourString(data)) {
        colour = *parsed;
    }
}

}  // namespace

bool isUsableColourValue(LONG queryResult, DWORD type, const char* data, DWORD size)
{
    if (queryResult != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    if (size == 0 || size > kColourValueBufferSize || data[size - 1] != '\0') {
        return false;
    }
    return data[0] != '\0';
}

std::optional<COLORREF> parseColourString(const char* text)
{
    const char* firstComma = findComma(text);
    if (firstComma == nullptr) {
        return std::nullopt;
    }
    std::int64_t red = readInteger(text, firstComma);
    const char* greenStart = firstComma + 1;
    const char* secondComma = findComma(greenStart);
    if (secondComma == nullptr) {
        return std::nullopt;
    }
    std::int64_t green = readInteger(greenStart, secondComma);
    const char* blueStart = secondComma + 1;
    if (red == -1 || green == -1 || *blueStart == '\0') {
        return std::nullopt;
    }
    std::int64_t blue = readInteger(blueStart, textEnd(blueStart));
    return static_cast<COLORREF>(((blue & 0xFF) << 16) | ((green & 0xFF) << 8) | (red & 0xFF));
}

void readLinkColours(COLORREF& linkColor, COLORREF& visitedColor)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, kSettingsAccess, &opened) != ERROR_SUCCESS) {
        return;
    }
    platform::RegistryKey key(opened);
    readColourValue(opened, "Anchor Color", linkColor);
    readColourValue(opened, "Anchor Color Visited", visitedColor);
}

}  // namespace widgets
