#include "support/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace test_support {

ExclusiveFileLock::ExclusiveFileLock(const std::string& path)
    : file_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
{
    held_ = file_ >= 0 && ::flock(static_cast<int>(file_), LOCK_EX) == 0;
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    // Closing the descriptor releases the lock.
    if (file_ >= 0) {
        ::close(static_cast<int>(file_));
    }
}

}  // namespace test_support
