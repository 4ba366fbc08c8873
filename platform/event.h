// Events: a flag one thread raises and others wait for.
#pragma once

#include <cstdint>

#include "platform/scoped_handle.h"

namespace platform {

struct EventHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using EventHandle = ScopedHandle<EventHandleTraits>;

// A new unnamed event, not signalled, that stays signalled once set. Empty
// on failure.
EventHandle createEvent();

// Signals the event. False on failure.
bool signalEvent(const EventHandle& event);

// True when the event is signalled within `milliseconds`.
bool waitForEvent(const EventHandle& event, std::uint32_t milliseconds);

}  // namespace platform
