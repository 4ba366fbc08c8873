#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/last_error.h"
#include "platform/thread.h"

namespace {

std::uint32_t endAtOnceWithoutStarting(void*)
{
    return 0;
}

// Leaves the process `headroom` bytes of address space beyond what it has.
bool limitAddressSpace(std::uint64_t headroom)
{
    unsigned long long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return false;
    }
    bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    const std::uint64_t used = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    rlimit limit{static_cast<rlim_t>(used + headroom), static_cast<rlim_t>(used + headroom)};
    return read && setrlimit(RLIMIT_AS, &limit) == 0;
}

// pthreads gives its reason back instead of setting errno; the launcher's
// message shows the last error, so the thread's start must leave it there.
TEST(ThreadNotStarted, LeavesTheReasonAsTheLastError)
{
    EXPECT_EXIT(
        {
            if (!limitAddressSpace(64u * 1024 * 1024)) {
                std::_Exit(2);
            }
            errno = 0;
            platform::ThreadHandle thread =
                platform::startThread(endAtOnceWithoutStarting, nullptr, 1024u * 1024 * 1024);
            const std::uint32_t error = platform::lastErrorCode();
            std::fprintf(stderr, "started: %d, last error %u\n", thread ? 1 : 0, static_cast<unsigned>(error));
            std::_Exit(!thread && error == EAGAIN ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
