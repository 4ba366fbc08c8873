#include "dpi_readback.h"

#include "platform/win32/windows_api.h"

namespace face_probe {

namespace {

// Declared by the headers only for Windows 10, so looked up at run time.
using DpiContext = void*;
using GetThreadDpiAwarenessContextFunction = DpiContext(WINAPI*)();
using GetAwarenessFromDpiAwarenessContextFunction = int(WINAPI*)(DpiContext);
using AreDpiAwarenessContextsEqualFunction = BOOL(WINAPI*)(DpiContext, DpiContext);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2.
const DpiContext kPerMonitorV2 = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-4));

template <typename Function>
Function user32Function(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 == nullptr ? nullptr : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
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

unsigned ansiCodePage()
{
    return GetACP();
}

}  // namespace face_probe
