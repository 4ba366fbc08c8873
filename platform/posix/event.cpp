#include "platform/event.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace platform {

namespace {

// What an event handle points at: a flag under a lock, and a condition to
// wait on it.
struct EventObject {
    std::mutex lock;
    std::condition_variable raised;
    bool signalled = false;
};

EventObject* eventOf(const EventHandle& handle)
{
    return static_cast<EventObject*>(handle.get());
}

}  // namespace

void EventHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<EventObject*>(handle);
    errno = saved;
}

EventHandle createEvent()
{
    return EventHandle(new (std::nothrow) EventObject);
}

bool signalEvent(const EventHandle& handle)
{
    EventObject* event = eventOf(handle);
    {
        std::lock_guard<std::mutex> guard(event->lock);
        event->signalled = true;
    }
    event->raised.notify_all();
    return true;
}

bool waitForEvent(const EventHandle& handle, std::uint32_t milliseconds)
{
    EventObject* event = eventOf(handle);
    std::unique_lock<std::mutex> guard(event->lock);
    return event->raised.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                  [event] { return event->signalled; });
}

}  // namespace platform
