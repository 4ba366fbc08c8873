// Closing a kernel object's handle, which every kind of handle of this build
// (thread, event, file mapping, open file) does alike.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Closes `handle` and leaves the last error as it was: a handle is often
// closed on the way out of a failure whose code is still to be shown.
inline void closeHandleKeepingLastError(HANDLE handle) noexcept
{
    DWORD saved = GetLastError();
    CloseHandle(handle);
    SetLastError(saved);
}

}  // namespace platform::win32
