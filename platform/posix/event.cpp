#include "platform/event.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>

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
