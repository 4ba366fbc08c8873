// Events: a flag one thread raises and others wait for.
#pragma once

#include "platform/scoped_handle.h"

namespace platform {

struct EventHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using EventHandle = ScopedHandle<EventHandleTraits>;

// Signals the event; it stays signalled. False on failure.
bool signalEvent(const EventHandle& event);

}  // namespace platform
