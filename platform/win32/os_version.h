// The running system's version, read in one place for every question the
// seam asks of it: the system's family, and the cipher's old platforms.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

struct SystemVersion {
    DWORD platformId = 0;  // VER_PLATFORM_WIN32s, _WIN32_WINDOWS or _WIN32_NT
    DWORD major = 0;
    DWORD minor = 0;
};

// False when the system gives no version; `version` is then untouched.
[[nodiscard]] bool readSystemVersion(SystemVersion& version);

}  // namespace platform::win32
