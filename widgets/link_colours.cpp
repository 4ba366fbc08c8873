#include "widgets/link_colours.h"

#include <cstdint>

#include "platform/registry.h"

namespace widgets {

namespace {

constexpr const char* kSettingsKey = "Software\\Microsoft\\Internet Explorer\\Settings";
// Read and write, as the browser's own settings code opens the key.
constexpr REGSAM kSettingsAccess = 0x2001F;

void readColourValue(HKEY key, const char* name, COLORREF& colour)
{
    char data[kColourValueBufferSize] = {};
    DWORD type = 0;
    DWORD size = sizeof data;
    LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    if (!isUsableColourValue(result, type, data, size)) {
        return;
    }
    if (std::optional<std::uint32_t> parsed = parseColourString(data)) {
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
