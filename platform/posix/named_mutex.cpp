#include "platform/named_mutex.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <new>
#include <unistd.h>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/process_descriptor.h"
#include "platform/posix/user_runtime_folder.h"

namespace platform {

namespace {

// How often a waiter looks again: the lock is held only across a quick
// exchange, and a lock file gives no wake-up of its own.
constexpr int kRetryMilliseconds = 1;

// What a mutex handle points at: the open lock file. Closing it lets go of
// its lock.
struct MutexObject {
    posix::FileDescriptor descriptor;
};

int descriptorOf(const NamedMutexHandle& mutex)
{
    return static_cast<MutexObject*>(mutex.get())->descriptor.get();
}

}  // namespace

void NamedMutexHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<MutexObject*>(handle);
    errno = saved;
}

NamedMutexHandle openNamedMutex(const std::string& name)
{
    const std::string& folder = posix::userRuntimeFolder();
    if (folder.empty()) {
        return NamedMutexHandle();
    }
    // A lock on a file in the user's own folder: the system lets go of it
    // when its holder dies, as Windows hands an abandoned mutex on.
    const std::string path = folder + "/" + posix::fileNameFor(name) + ".lock";
    posix::FileDescriptor descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!descriptor) {
        return NamedMutexHandle();
    }
    return NamedMutexHandle(new (std::nothrow) MutexObject{std::move(descriptor)});
}

MutexWait acquireNamedMutex(const NamedMutexHandle& mutex, const ProcessHandle& process)
{
    for (;;) {
        if (flock(descriptorOf(mutex), LOCK_EX | LOCK_NB) == 0) {
            return MutexWait::acquired;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return MutexWait::failed;
        }
        switch (posix::pollUntilReadyOrEnded(-1, process, kRetryMilliseconds)) {
        case posix::ProcessPoll::processEnded:
            return MutexWait::processEnded;
        case posix::ProcessPoll::failed:
            return MutexWait::failed;
        default:
            break;
        }
    }
}

void releaseNamedMutex(const NamedMutexHandle& mutex)
{
    flock(descriptorOf(mutex), LOCK_UN);
}

}  // namespace platform
