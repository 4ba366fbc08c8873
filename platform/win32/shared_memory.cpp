#include "platform/shared_memory.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

void FileMappingHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

bool openNamedBlock(const std::string& name, std::uint32_t size, FileMappingHandle& mapping, bool& created)
{
    HANDLE handle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str());
    // Read at once: the system says here whether the name was taken.
    const DWORD error = GetLastError();
    if (handle == nullptr) {
        return false;
    }
    mapping.reset(handle);
    created = error == 0;
    return true;
}

void* mapBlockView(const FileMappingHandle& mapping, std::uint32_t)
{
    return MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0);
}

void unmapBlockView(void* view, std::uint32_t)
{
    UnmapViewOfFile(view);
}

}  // namespace platform
