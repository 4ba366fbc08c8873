#include "platform/file_lock.h"

#include "platform/win32/windows_api.h"

namespace platform {

void FileLockHandleTraits::close(Handle handle) noexcept
{
    DWORD saved = GetLastError();
    CloseHandle(reinterpret_cast<HANDLE>(handle));
    SetLastError(saved);
}

FileLockHandle holdFileExclusively(const std::string& path)
{
    // Shared with no one: every other open fails with a sharing violation
    // until this handle is closed. Not inheritable (no security attributes).
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return FileLockHandle();
    }
    return FileLockHandle(reinterpret_cast<std::intptr_t>(file));
}

}  // namespace platform
