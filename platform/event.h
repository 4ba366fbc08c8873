// Events: a flag one thread raises and others wait for.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scoped_handle.h"
#include "platform/wait_time.h"

namespace platform {

struct EventHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using EventHandle = ScopedHandle<EventHandleTraits>;

// A manual-reset event, not signalled, named `name` (an empty name makes
// one without a name). Only threads of the creating process wait on it;
// Windows also lets other processes open it by the name. An empty handle on
// failure.
[[nodiscard]] EventHandle createEvent(const std::string& name);

// Waits until the event is signalled (true) or `timeoutMilliseconds` have
// passed (false; kWaitWithoutLimit waits for ever).
[[nodiscard]] bool waitForEvent(const EventHandle& event, std::uint32_t timeoutMilliseconds);

// Signals the event; it stays signalled. False on failure.
bool signalEvent(const EventHandle& event);

}  // namespace platform
