#include "platform/file_lock.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

FileLockHandle holdFileExclusively(const std::string& path)
{
    // Shared with no one: every other open fails with a sharing violation
    // until this handle is closed. Not inheritable (no security attributes).
    // The right to delete lets removeHeldFile remove it through this handle,
    // which no other open may do while it is held.
    return win32::ownFile(CreateFileW(win32::wideText(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool removeHeldFile(FileLockHandle lock, const std::string& /*path*/)
{
    // Removed as the handle closes, which lets go of the hold at once.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(win32::systemHandle(lock), FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

}  // namespace platform
