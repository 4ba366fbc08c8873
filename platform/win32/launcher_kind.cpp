#include "platform/launcher_kind.h"

#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// The subsystem that the executable's own header names: one source, two
// executables, and each knows what it is without being told.
bool readIsWindowless()
{
    const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    if (base == nullptr) {
        return false;
    }
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) {
        return false;
    }
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->Signature == IMAGE_NT_SIGNATURE && nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

}  // namespace

bool launcherIsWindowless()
{
    static const bool windowless = readIsWindowless();
    return windowless;
}

}  // namespace platform
