#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLockHandle holdFileExclusively(const std::string& path)
{
    // A lock of the open file, not of the process: a second open in this
    // same process is refused too, as a second CreateFile is on Windows.
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (descriptor < 0) {
        return FileLockHandle();
    }
    FileLockHandle lock(descriptor);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        return FileLockHandle();
    }
    return lock;
}

bool removeHeldFile([[maybe_unused]] FileLockHandle lock, const std::string& path)
{
    // The name goes while the hold lasts: a start that opened it before
    // finds it held, one that opens it after makes a new file.
    return unlink(path.c_str()) == 0;
}

}  // namespace platform
