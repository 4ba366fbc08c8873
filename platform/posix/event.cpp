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

}  // namespace

void EventHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<EventObject*>(handle);
    errno = saved;
}

EventHandle createEvent(const std::string&)
{
    // Only the creating process's threads wait on it, so no name is needed.
    return EventHandle(new (std::nothrow) EventObject);
}

bool waitForEvent(const EventHandle& handle, std::uint32_t timeoutMilliseconds)
{
    auto* event = static_cast<EventObject*>(handle.get());
    std::unique_lock<std::mutex> guard(event->lock);
    auto raised = [event] { return event->signalled; };
    if (timeoutMilliseconds == kWaitWithoutLimit) {
        event->raised.wait(guard, raised);
        return true;
    }
    return event->raised.wait_for(guard, std::chrono::milliseconds(timeoutMilliseconds), raised);
}

bool signalEvent(const EventHandle& handle)
{
    auto* event = static_cast<EventObject*>(handle.get());
    {
        std::lock_guard<std::mutex> guard(event->lock);
        event->signalled = true;
    }
    event->raised.notify_all();
    return true;
}

}  // namespace platform
