// Memory that processes share under a name: the block through which a
// second start of the launcher reaches the first.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scoped_handle.h"

namespace platform {

// The named mapping itself, and this holder's hold on it; a view of it is
// owned apart.
struct FileMappingHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Lets go of the block when this handle holds it, and leaves the last
    // error as it was. Closed on the thread that opened it: a Windows hold
    // is that thread's.
    static void close(Handle handle) noexcept;
};

using FileMappingHandle = ScopedHandle<FileMappingHandleTraits>;

// Opens the block named `name` of `size` bytes that the user's processes
// share, creating it when it does not exist. `held` says whether the caller
// now holds it: one process at a time does, from the open until it closes
// the handle or ends, however it ends. A caller that comes to hold it finds
// it zero-filled, whatever a holder before it left. False when it can be
// neither created nor opened.
//
// The block itself may outlive its holder: on Windows a mapping of the
// paging file lives while any process has it open; on the host a POSIX
// shared-memory object lives until it is removed. The hold is a mutex of
// the block's name (Windows; one that a dead thread left counts as free) or
// a lock on the shared-memory object itself (the host).
[[nodiscard]] bool openNamedBlock(const std::string& name, std::uint32_t size, FileMappingHandle& mapping,
                                  bool& held);

// For a caller that opened the block without holding it: takes the hold
// when its holder has let go or ended since, and zero-fills the block as
// openNamedBlock does. False while another holds it.
[[nodiscard]] bool takeNamedBlockIfLetGo(FileMappingHandle& mapping, std::uint32_t size);

// A view of all `size` bytes of the block for reading and writing; null
// when it cannot be mapped. Released with unmapBlockView.
[[nodiscard]] void* mapBlockView(const FileMappingHandle& mapping, std::uint32_t size);
void unmapBlockView(void* view, std::uint32_t size);

}  // namespace platform
