#include "platform/silenced_error_output.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

// One C library serves every library of the process: its descriptor 2 is
// pointed at the null device and back.
SilencedErrorOutput::SilencedErrorOutput()
{
    std::fflush(stderr);
    int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0 && ::dup2(null, STDERR_FILENO) >= 0) {
        silenced_[count_++].savedError = saved;
        saved = -1;
    }
    if (null >= 0) {
        ::close(null);
    }
    if (saved >= 0) {
        ::close(saved);
    }
}

SilencedErrorOutput::~SilencedErrorOutput()
{
    if (count_ == 0) {
        return;
    }
    std::fflush(stderr);
    ::dup2(silenced_[0].savedError, STDERR_FILENO);
    ::close(silenced_[0].savedError);
}

}  // namespace platform
