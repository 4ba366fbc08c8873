#include "platform/code_page_text.h"

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace platform {

bool codePageTextFromUtf8(std::string_view utf8, std::string& out)
{
    bool valid = false;
    const std::u16string wide = portable::utf16FromUtf8(utf8, valid);
    if (!valid) {
        return false;
    }
    if (wide.empty()) {
        out.clear();
        return true;
    }
    const auto* units = reinterpret_cast<const wchar_t*>(wide.data());
    const int length = static_cast<int>(wide.size());
    // The UTF-8 code page takes neither the flag nor the question (the
    // call fails with both); it has a form for every character anyway.
    const UINT codePage = GetACP();
    const bool utf8CodePage = codePage == CP_UTF8;
    const DWORD flags = utf8CodePage ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* askUsedDefault = utf8CodePage ? nullptr : &usedDefault;
    const int needed = WideCharToMultiByte(CP_ACP, flags, units, length, nullptr, 0, nullptr, askUsedDefault);
    if (needed <= 0 || usedDefault) {
        return false;
    }
    std::string narrow(static_cast<std::size_t>(needed), '\0');
    if (WideCharToMultiByte(CP_ACP, flags, units, length, narrow.data(), needed, nullptr, askUsedDefault) != needed ||
        usedDefault) {
        return false;
    }
    // What the VM will read back must be the text itself: a code page whose
    // table maps a character to a byte that decodes to another one (or a
    // system without the no-best-fit rule) is caught here.
    const int back = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, narrow.data(), needed, nullptr, 0);
    if (back != length) {
        return false;
    }
    std::u16string again(static_cast<std::size_t>(back), u'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, narrow.data(), needed,
                            reinterpret_cast<wchar_t*>(again.data()), back) != back ||
        again != wide) {
        return false;
    }
    out = std::move(narrow);
    return true;
}

std::string utf8FromCodePageText(std::string_view text)
{
    if (text.empty()) {
        return std::string();
    }
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) {
        return std::string();
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    const int written =
        MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(wide.data()), needed);
    wide.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return portable::utf8FromUtf16(wide);
}

}  // namespace platform
