// A lock that the user's processes share by name, held across a short
// exchange between processes. A holder that dies releases it.
#pragma once

#include <string>

#include "platform/process.h"
#include "platform/scoped_handle.h"

namespace platform {

struct NamedMutexHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Closes the handle and leaves the last error as it was. Closing is not
    // releasing: a Windows mutex stays its thread's until the thread
    // releases it or ends, whatever becomes of the handle, so a holder
    // releases it first.
    static void close(Handle handle) noexcept;
};

using NamedMutexHandle = ScopedHandle<NamedMutexHandleTraits>;

// Creates or opens the lock named `name`, not held. Empty on failure.
[[nodiscard]] NamedMutexHandle openNamedMutex(const std::string& name);

enum class MutexWait { acquired, processEnded, failed };

// Waits until the calling thread holds the lock (one that its holder left
// by dying counts as acquired) or until `process` ends, whichever comes
// first.
[[nodiscard]] MutexWait acquireNamedMutex(const NamedMutexHandle& mutex, const ProcessHandle& process);

// Lets go of a lock the calling thread holds.
void releaseNamedMutex(const NamedMutexHandle& mutex);

}  // namespace platform
