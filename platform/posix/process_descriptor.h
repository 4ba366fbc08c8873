// Waiting for another process's end together with a descriptor of the
// host build's own, for the waits that end when the process does.
#pragma once

#include "platform/process.h"

namespace platform::posix {

enum class ProcessPoll { ready, processEnded, timedOut, failed };

// Waits until `descriptor` is readable (-1: no descriptor), the process has
// ended, or `timeoutMilliseconds` have passed (-1: no limit). A descriptor
// that is ready when the process ends still counts as ready.
//
// Where the kernel gives no process descriptor (before Linux 5.3, or under
// a filter that refuses pidfd_open), the process is looked at between short
// polls instead: gone, a zombie, or its id taken by a process started
// later all count as ended.
[[nodiscard]] ProcessPoll pollUntilReadyOrEnded(int descriptor, const ProcessHandle& process,
                                                int timeoutMilliseconds);

}  // namespace platform::posix
