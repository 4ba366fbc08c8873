#include "dpi_readback.h"

#include "platform/win32/windows_api.h"
#include "text.h"

namespace face_probe {

namespace {

// Declared by the headers only for Windows 10, so looked up at run time.
using DpiContext = void*;
using GetThreadDpiAwarenessContextFunction = DpiContext(WINAPI*)();
using GetAwarenessFromDpiAwarenessContextFunction = int(WINAPI*)(DpiContext);
using AreDpiAwarenessContextsEqualFunction = BOOL(WINAPI*)(DpiContext, DpiContext);
// Windows 7 and later.
using QueryActCtxSettingsFunction = BOOL(WINAPI*)(DWORD, HANDLE, const wchar_t*, const wchar_t*, wchar_t*, SIZE_T,
                                                  SIZE_T*);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2.
const DpiContext kPerMonitorV2 = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-4));

template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    return module == nullptr ? nullptr : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

template <typename Function>
Function user32Function(const char* name)
{
    return systemFunction<Function>(L"user32.dll", name);
}

}  // namespace

std::string dpiAwareness()
{
    auto threadContext = user32Function<GetThreadDpiAwarenessContextFunction>("GetThreadDpiAwarenessContext");
    auto awarenessOf = user32Function<GetAwarenessFromDpiAwarenessContextFunction>(
        "GetAwarenessFromDpiAwarenessContext");
    auto contextsEqual = user32Function<AreDpiAwarenessContextsEqualFunction>("AreDpiAwarenessContextsEqual");
    if (threadContext == nullptr || awarenessOf == nullptr || contextsEqual == nullptr) {
        return IsProcessDPIAware() ? "system" : "unaware";
    }
    DpiContext context = threadContext();
    switch (awarenessOf(context)) {
    case 0:
        return "unaware";
    case 1:
        return "system";
    case 2:
        return contextsEqual(context, kPerMonitorV2) ? "per-monitor-v2" : "per-monitor";
    default:
        return "invalid";
    }
}

std::string manifestSetting(const wchar_t* settingsNamespace, const wchar_t* name)
{
    auto query = systemFunction<QueryActCtxSettingsFunction>(L"kernel32.dll", "QueryActCtxSettingsW");
    if (query == nullptr) {
        return "unknown";
    }
    wchar_t value[256] = {};
    SIZE_T written = 0;
    // No context: the process's default one, made from its executable's manifest.
    if (!query(0, nullptr, settingsNamespace, name, value, sizeof value / sizeof value[0], &written)) {
        return "none";
    }
    return utf8FromUtf16(value);
}

unsigned ansiCodePage()
{
    return GetACP();
}

}  // namespace face_probe
