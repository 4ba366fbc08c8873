#include "version_readback.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <utility>

#include "platform/win32/windows_api.h"
#include "text.h"

namespace face_probe {

namespace {

// The string names that Explorer's Details page and the version API know.
constexpr const wchar_t* kStringNames[] = {
    L"FileVersion",    L"ProductVersion",   L"CompanyName", L"FileDescription", L"LegalCopyright",
    L"LegalTrademarks", L"ProductName",     L"InternalName", L"OriginalFilename", L"Comments",
};

std::string fourPart(DWORD high, DWORD low)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lu.%lu.%lu.%lu", static_cast<unsigned long>(HIWORD(high)),
                  static_cast<unsigned long>(LOWORD(high)), static_cast<unsigned long>(HIWORD(low)),
                  static_cast<unsigned long>(LOWORD(low)));
    return text;
}

std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

}  // namespace

bool readVersionInformation(const std::wstring& file, std::vector<std::string>& lines, std::string& failure)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        failure = "GetFileVersionInfoSizeW failed with error " + std::to_string(GetLastError());
        return false;
    }
    std::vector<std::uint8_t> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        failure = "GetFileVersionInfoW failed with error " + std::to_string(GetLastError());
        return false;
    }

    std::vector<std::string> found;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        failure = "there are no fixed version numbers";
        return false;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (fixed->dwSignature != 0xFEEF04BD) {
        failure = "the fixed version numbers lack their signature";
        return false;
    }
    found.push_back("fixed FileVersion=" + fourPart(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    found.push_back("fixed ProductVersion=" + fourPart(fixed->dwProductVersionMS, fixed->dwProductVersionLS));

    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) {
        failure = "there is no translation";
        return false;
    }
    const auto* translation = static_cast<const WORD*>(value);
    std::wstring table = utf16FromUtf8(hex4(translation[0]) + hex4(translation[1]));
    found.push_back("Language=" + hex4(translation[0]));
    found.push_back("CodePage=" + hex4(translation[1]));

    for (const wchar_t* name : kStringNames) {
        std::wstring path = L"\\StringFileInfo\\" + table + L"\\" + name;
        value = nullptr;
        length = 0;
        if (!VerQueryValueW(block.data(), path.c_str(), &value, &length)) {
            continue;
        }
        // The length counts the terminating null, which an empty value may
        // lack altogether.
        const auto* text = static_cast<const wchar_t*>(value);
        std::size_t characters = text == nullptr ? 0 : wcsnlen(text, length);
        found.push_back(utf8FromUtf16(name) + "=" + utf8FromUtf16(std::wstring(text, characters)));
    }
    lines = std::move(found);
    return true;
}

}  // namespace face_probe
