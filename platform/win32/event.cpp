#include "platform/event.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

void EventHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

bool signalEvent(const EventHandle& event)
{
    return SetEvent(event.get()) != 0;
}

}  // namespace platform
