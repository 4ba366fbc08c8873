// The descriptor behind a process handle of the host build, for the waits
// that end when the process does.
#pragma once

#include "platform/process.h"

namespace platform::posix {

// Readable once the process has ended.
[[nodiscard]] int processDescriptor(const ProcessHandle& process);

}  // namespace platform::posix
