#include "platform/short_path_name.h"

#include "platform/code_page_text.h"
#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace platform {

bool shortPathName(const std::string& path, std::string& out)
{
    bool valid = false;
    const std::u16string wide = portable::utf16FromUtf8(path, valid);
    if (!valid || wide.empty()) {
        return false;
    }
    const auto* longName = reinterpret_cast<const wchar_t*>(wide.c_str());
    // The length with the terminator; the form may be longer than the path
    // (a short element of a long folder name is not, but "a.b.c" is).
    const DWORD needed = GetShortPathNameW(longName, nullptr, 0);
    if (needed == 0) {
        return false;
    }
    std::u16string shortForm(needed, u'\0');
    const DWORD written = GetShortPathNameW(longName, reinterpret_cast<wchar_t*>(shortForm.data()), needed);
    if (written == 0 || written >= needed) {
        return false;
    }
    shortForm.resize(written);
    // Without short names the system hands the long path back unchanged.
    const std::string utf8 = portable::utf8FromUtf16(shortForm);
    std::string spelt;
    if (!codePageTextFromUtf8(utf8, spelt)) {
        return false;
    }
    out = utf8;
    return true;
}

}  // namespace platform
