// A file that one process at a time holds, so that processes of the user can
// agree on who may write a shared file. The system lets go of a hold when its
// process ends, however it ends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scoped_handle.h"

namespace platform {

struct FileLockHandleTraits {
    using Handle = std::intptr_t;
    static Handle invalid() noexcept { return -1; }
    // Lets go of the hold; leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using FileLockHandle = ScopedHandle<FileLockHandleTraits>;

// Opens the file at `path`, creating it when missing, and holds it without
// waiting. Empty when it cannot be opened or created, or another holder has
// it. Programs that this process starts do not inherit the hold.
FileLockHandle holdFileExclusively(const std::string& path);

}  // namespace platform
