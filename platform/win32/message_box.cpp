#include "platform/message_box.h"

#include "platform/text_conversion.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// The executable's file name without its folder and extension: what the
// user started, before the configuration names the product.
std::wstring executableBaseName()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return std::wstring();
    }
    std::wstring name(path, length);
    std::wstring::size_type separator = name.find_last_of(L"\\/");
    if (separator != std::wstring::npos) {
        name.erase(0, separator + 1);
    }
    std::wstring::size_type dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

}  // namespace

bool userCanSeeWindows()
{
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    if (station == nullptr || !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)) {
        return true;
    }
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

void showErrorBox(const std::string& title, const std::string& text)
{
    // A box no user sees would hold the process until someone ends it.
    if (!userCanSeeWindows()) {
        return;
    }
    const std::wstring caption = title.empty() ? executableBaseName() : win32::wideText(title);
    MessageBoxW(nullptr, win32::wideText(text).c_str(), caption.c_str(), MB_ICONERROR | MB_OK | MB_SETFOREGROUND);
}

}  // namespace platform
