#include "own_library.h"

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace stand_in {

std::string ownLibraryPath()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&ownLibraryPath), &module)) {
        return std::string();
    }
    wchar_t path[32768];
    const DWORD length = GetModuleFileNameW(module, path, sizeof path / sizeof path[0]);
    if (length == 0 || length >= sizeof path / sizeof path[0]) {
        return std::string();
    }
    return platform::portable::utf8FromUtf16(std::u16string(path, path + length));
}

}  // namespace stand_in

// The C runtime's entry point calls this after the library's constructors
// and before its destructors. A detach with no "reserved" pointer is an
// unload while the process lives on.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        stand_in::libraryUnloadedWhileRunning();
    }
    return TRUE;
}
