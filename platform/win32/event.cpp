#include "platform/event.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

void EventHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

EventHandle createEvent()
{
    return EventHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr));
}

bool signalEvent(const EventHandle& event)
{
    return SetEvent(event.get()) != 0;
}

bool waitForEvent(const EventHandle& event, std::uint32_t milliseconds)
{
    return WaitForSingleObject(event.get(), milliseconds) == WAIT_OBJECT_0;
}

}  // namespace platform
