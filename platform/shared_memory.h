// Memory that processes share under a name: the block through which a
// second start of the launcher reaches the first.
#pragma once

#include "platform/scoped_handle.h"

namespace platform {

// The named mapping itself; a view of it is owned apart.
struct FileMappingHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using FileMappingHandle = ScopedHandle<FileMappingHandleTraits>;

}  // namespace platform
