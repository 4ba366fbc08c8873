#include "platform/event.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

void EventHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

EventHandle createEvent(const std::string& name)
{
    const std::wstring wideName = win32::wideText(name);
    return EventHandle(CreateEventW(nullptr, TRUE, FALSE, name.empty() ? nullptr : wideName.c_str()));
}

bool waitForEvent(const EventHandle& event, std::uint32_t timeoutMilliseconds)
{
    return WaitForSingleObject(event.get(), timeoutMilliseconds) == WAIT_OBJECT_0;
}

bool signalEvent(const EventHandle& event)
{
    return SetEvent(event.get()) != 0;
}

}  // namespace platform
