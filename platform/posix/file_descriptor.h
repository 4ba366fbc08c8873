// An open file descriptor, owned.
#pragma once

#include <cerrno>
#include <unistd.h>

#include "platform/scoped_handle.h"

namespace platform::posix {

// Closes `descriptor` and leaves errno as it was: a descriptor is often
// closed on the way out of a failure whose code is still to be shown.
inline void closeKeepingErrno(int descriptor) noexcept
{
    int saved = errno;
    ::close(descriptor);
    errno = saved;
}

struct FileDescriptorTraits {
    using Handle = int;
    static Handle invalid() noexcept { return -1; }
    static void close(Handle descriptor) noexcept { closeKeepingErrno(descriptor); }
};

using FileDescriptor = ScopedHandle<FileDescriptorTraits>;

}  // namespace platform::posix
