// Threads of the launcher's own, with a stack of a chosen size.
#pragma once

#include <cstdint>

#include "platform/scoped_handle.h"
#include "platform/wait_time.h"

namespace platform {

struct ThreadHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Lets the thread run on if it has not ended, and leaves the last error
    // as it was.
    static void close(Handle handle) noexcept;
};

using ThreadHandle = ScopedHandle<ThreadHandleTraits>;

using ThreadBody = std::uint32_t (*)(void* parameter);

// Starts `body(parameter)` on a new thread whose stack holds at least
// `stackSize` bytes (0: the system's default), reserved and taken up only
// as the thread uses it. An empty handle when the thread cannot be started,
// with the reason as the last error.
[[nodiscard]] ThreadHandle startThread(ThreadBody body, void* parameter, std::uint32_t stackSize);

// Waits for the thread to end, at most `timeoutMilliseconds`, and gives the
// value its body returned. False when it has not ended by then or the wait
// fails.
[[nodiscard]] bool waitForThread(const ThreadHandle& thread, std::uint32_t& exitCode,
                                 std::uint32_t timeoutMilliseconds = kWaitWithoutLimit);

// Lets the calling thread sleep for about `milliseconds`.
void sleepFor(std::uint32_t milliseconds);

}  // namespace platform
