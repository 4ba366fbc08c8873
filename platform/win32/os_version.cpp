#include "platform/os_version.h"

#include "platform/win32/os_version.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace win32 {

bool readSystemVersion(SystemVersion& version)
{
    // The extended record first; systems before NT 4 SP6 know only the
    // basic one.
    OSVERSIONINFOEXW extended{};
    extended.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&extended))) {
        version = SystemVersion{extended.dwPlatformId, extended.dwMajorVersion, extended.dwMinorVersion};
        return true;
    }
    OSVERSIONINFOW basic{};
    basic.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    if (GetVersionExW(&basic)) {
        version = SystemVersion{basic.dwPlatformId, basic.dwMajorVersion, basic.dwMinorVersion};
        return true;
    }
#pragma GCC diagnostic pop
    return false;
}

}  // namespace win32

bool isNtFamily()
{
    win32::SystemVersion version;
    return win32::readSystemVersion(version) && version.platformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace platform
