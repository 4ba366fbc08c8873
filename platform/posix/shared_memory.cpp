#include "platform/shared_memory.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/user_runtime_folder.h"

namespace platform {

namespace {

// What a file-mapping handle points at: the open shared-memory object. The
// holder's descriptor also holds the lock that makes it the holder; the
// system lets go of it when the descriptor closes, the process's end
// included.
struct FileMappingObject {
    posix::FileDescriptor descriptor;
};

int descriptorOf(const FileMappingHandle& mapping)
{
    return static_cast<FileMappingObject*>(mapping.get())->descriptor.get();
}

// Shared-memory names are one flat namespace for the whole machine: the
// user id keeps two users' blocks apart.
std::string sharedMemoryName(const std::string& name)
{
    return "/" + posix::fileNameFor("tarn-" + std::to_string(getuid()) + "-" + name);
}

bool zeroFill(int descriptor, std::uint32_t size)
{
    // Written, not truncated to nothing first: another start may have the
    // block mapped already, and a block that shrinks under a mapping makes
    // its reads fault.
    std::vector<char> zeros(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        ssize_t written = pwrite(descriptor, zeros.data() + done, size - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Takes the hold when no one has it, and clears what an earlier holder left.
bool takeHold(int descriptor, std::uint32_t size, bool& taken)
{
    taken = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (!taken) {
        return errno == EWOULDBLOCK || errno == EINTR;
    }
    return zeroFill(descriptor, size);
}

}  // namespace

void FileMappingHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<FileMappingObject*>(handle);
    errno = saved;
}

bool openNamedBlock(const std::string& name, std::uint32_t size, FileMappingHandle& mapping, bool& held)
{
    posix::FileDescriptor descriptor(shm_open(sharedMemoryName(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!descriptor) {
        return false;
    }
    struct stat status;
    if (fstat(descriptor.get(), &status) != 0 || status.st_uid != getuid()) {
        errno = EACCES;
        return false;
    }
    bool taken = false;
    if (!takeHold(descriptor.get(), size, taken)) {
        return false;
    }
    if (!taken && status.st_size < static_cast<off_t>(size) && ftruncate(descriptor.get(), size) != 0) {
        // Growing it is harmless: the holder may not have filled it yet.
        return false;
    }
    auto* object = new (std::nothrow) FileMappingObject{std::move(descriptor)};
    if (object == nullptr) {
        return false;
    }
    mapping.reset(object);
    held = taken;
    return true;
}

bool takeNamedBlockIfLetGo(FileMappingHandle& mapping, std::uint32_t size)
{
    bool taken = false;
    return takeHold(descriptorOf(mapping), size, taken) && taken;
}

void* mapBlockView(const FileMappingHandle& mapping, std::uint32_t size)
{
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptorOf(mapping), 0);
    return view == MAP_FAILED ? nullptr : view;
}

void unmapBlockView(void* view, std::uint32_t size)
{
    munmap(view, size);
}

}  // namespace platform
