#include "platform/shared_memory.h"

#include <cerrno>

#include "platform/posix/file_descriptor.h"

namespace platform {

namespace {

// What a file-mapping handle points at: the open shared-memory object.
struct FileMappingObject {
    posix::FileDescriptor descriptor;
};

}  // namespace

void FileMappingHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<FileMappingObject*>(handle);
    errno = saved;
}

}  // namespace platform
