#include "platform/registry.h"

#include <string>
#include <utility>

#include "platform/text_conversion.h"
#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

HKEY keyOf(const RegistryKey& key)
{
    return static_cast<HKEY>(key.get());
}

// A string value as the wide call gives it (UTF-16, its terminator most
// often included, an odd last byte when the writer miscounted) in UTF-8,
// ending with one NUL as every string value does above the seam.
std::vector<std::uint8_t> utf8StringData(const std::vector<std::uint8_t>& stored)
{
    std::u16string text(stored.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(stored[2 * i] | (stored[2 * i + 1] << 8));
    }
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    std::string utf8 = narrowFromUtf16(text);
    std::vector<std::uint8_t> data(utf8.begin(), utf8.end());
    data.push_back(0);
    return data;
}

}  // namespace

void RegistryKeyTraits::close(Handle handle) noexcept
{
    win32::closeKeepingLastError(RegCloseKey, static_cast<HKEY>(handle));
}

RegistryKey openRegistryKey(RegistryRoot root, const std::string& path)
{
    HKEY parent = root == RegistryRoot::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    // No view flag: a 32-bit launcher reads the 32-bit view, where a 32-bit
    // runtime it can load registers itself.
    if (RegOpenKeyExW(parent, win32::wideText(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return RegistryKey();
    }
    return RegistryKey(key);
}

RegistryKey openLocalMachineKey(const std::string& path)
{
    return openRegistryKey(RegistryRoot::localMachine, path);
}

bool subkeyName(const RegistryKey& key, std::uint32_t index, std::string& name)
{
    // A key's name has at most 255 characters.
    wchar_t buffer[256];
    DWORD length = static_cast<DWORD>(sizeof buffer / sizeof buffer[0]);
    if (RegEnumKeyExW(keyOf(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    name = win32::utf8Text(buffer, length);
    return true;
}

bool readValueData(const RegistryKey& key, const std::string& name, std::vector<std::uint8_t>& data)
{
    const std::wstring wideName = win32::wideText(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(keyOf(key), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        size == 0) {
        return false;
    }
    std::vector<std::uint8_t> buffer(size);
    if (RegQueryValueExW(keyOf(key), wideName.c_str(), nullptr, &type, buffer.data(), &size) != ERROR_SUCCESS) {
        return false;
    }
    // The value can shrink between the two calls; keep only what was read.
    buffer.resize(size);
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        buffer = utf8StringData(buffer);
    }
    data = std::move(buffer);
    return true;
}

}  // namespace platform
