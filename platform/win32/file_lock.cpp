#include "platform/file_lock.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

FileLockHandle holdFileExclusively(const std::string& path)
{
    // Shared with no one: every other open fails with a sharing violation
    // until this handle is closed. Not inheritable (no security attributes).
    return win32::ownFile(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace platform
