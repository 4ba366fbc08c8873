#include "platform/shared_memory.h"

#include "platform/win32/close_handle.h"

namespace platform {

void FileMappingHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

}  // namespace platform
