// Closing the handles of this build: a kernel object's (thread, event,
// mutex, file mapping, process, open file) alike, and every other kind with
// its own function, all of them leaving the last error as it was.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Calls `close(handle)` and leaves the last error as it was: a handle is
// often closed on the way out of a failure whose code is still to be shown.
template <typename Close, typename Handle>
void closeKeepingLastError(Close close, Handle handle) noexcept
{
    DWORD saved = GetLastError();
    close(handle);
    SetLastError(saved);
}

inline void closeHandleKeepingLastError(HANDLE handle) noexcept
{
    closeKeepingLastError(CloseHandle, handle);
}

// The seam's open file holds the system's handle as a number, so that the
// posix build can hold a descriptor in the same type. CreateFile's "none",
// INVALID_HANDLE_VALUE, is -1: the empty FileHandle.
inline HANDLE systemHandle(const FileHandle& file) noexcept
{
    return reinterpret_cast<HANDLE>(file.get());
}

inline FileHandle ownFile(HANDLE file) noexcept
{
    return FileHandle(reinterpret_cast<std::intptr_t>(file));
}

}  // namespace platform::win32
