#include "long_path_name.h"

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace stand_in {

namespace {

std::wstring wideFromUtf8(const std::string& text)
{
    bool valid = true;
    const std::u16string units = platform::portable::utf16FromUtf8(text, valid);
    return std::wstring(units.begin(), units.end());
}

std::string utf8FromWide(const wchar_t* text, DWORD length)
{
    return platform::portable::utf8FromUtf16(std::u16string(text, text + length));
}

}  // namespace

std::string longPathName(const std::string& path)
{
    const std::wstring wide = wideFromUtf8(path);
    const DWORD size = GetLongPathNameW(wide.c_str(), nullptr, 0);
    if (size == 0) {
        return path;
    }
    std::wstring longForm(size, L'\0');
    const DWORD length = GetLongPathNameW(wide.c_str(), &longForm[0], size);
    if (length == 0 || length >= size) {
        return path;
    }
    return utf8FromWide(longForm.c_str(), length);
}

std::string workingFolder()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return std::string();
    }
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, &folder[0]);
    if (length == 0 || length >= size) {
        return std::string();
    }
    return utf8FromWide(folder.c_str(), length);
}

}  // namespace stand_in
