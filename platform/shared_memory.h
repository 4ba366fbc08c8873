// Memory that processes share under a name: the block through which a
// second start of the launcher reaches the first.
#pragma once

#include <cstdint>
#include <string>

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

// Opens the block named `name` of `size` bytes that the user's processes
// share, creating it zero-filled when no process holds it. `created` says
// whether this call made it: its caller is then the block's first holder.
// False when it can be neither created nor opened.
//
// Windows: a mapping of the paging file, which lives while any process
// holds it. The host: a POSIX shared-memory object private to the user,
// whose first holder keeps a lock on it for its whole life; a start that
// gets that lock is the first holder and zero-fills what a holder that
// died may have left.
[[nodiscard]] bool openNamedBlock(const std::string& name, std::uint32_t size, FileMappingHandle& mapping,
                                  bool& created);

// A view of all `size` bytes of the block for reading and writing; null
// when it cannot be mapped. Released with unmapBlockView.
[[nodiscard]] void* mapBlockView(const FileMappingHandle& mapping, std::uint32_t size);
void unmapBlockView(void* view, std::uint32_t size);

}  // namespace platform
