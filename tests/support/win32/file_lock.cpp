#include "support/file_lock.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace test_support {

ExclusiveFileLock::ExclusiveFileLock(const std::string& path)
{
    HANDLE file = CreateFileW(platform::win32::wideText(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    file_ = reinterpret_cast<std::intptr_t>(file);
    OVERLAPPED whole = {};
    held_ = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole) != FALSE;
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    // Closing the handle releases the lock.
    if (file_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(file_));
    }
}

}  // namespace test_support
