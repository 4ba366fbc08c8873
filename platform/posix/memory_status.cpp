#include "platform/memory_status.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

// The address space a process may use when no limit is set: the user half
// of the architecture's virtual addresses.
std::uint64_t userAddressSpace()
{
#if defined(__x86_64__)
    return std::uint64_t{1} << 47;
#elif defined(__aarch64__)
    return std::uint64_t{1} << 48;
#else
    if (sizeof(void*) >= 8) {
        return std::uint64_t{1} << 47;
    }
    return std::uint64_t{3} << 30;
#endif
}

std::uint64_t addressSpaceLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return static_cast<std::uint64_t>(limit.rlim_cur);
    }
    return userAddressSpace();
}

// Bytes of address space the process has mapped; 0 when unknown.
std::uint64_t addressSpaceInUse(std::uint64_t pageSize)
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) {
        return 0;
    }
    unsigned long long pages = 0;
    bool read = std::fscanf(file, "%llu", &pages) == 1;
    std::fclose(file);
    return read ? pages * pageSize : 0;
}

}  // namespace

MemoryFigures memoryStatus()
{
    MemoryFigures figures;
    long pageSize = sysconf(_SC_PAGESIZE);
    long physicalPages = sysconf(_SC_PHYS_PAGES);
    if (pageSize <= 0) {
        return figures;
    }
    if (physicalPages > 0) {
        figures.totalPhysical = static_cast<std::uint64_t>(physicalPages) * static_cast<std::uint64_t>(pageSize);
    }
    std::uint64_t limit = addressSpaceLimit();
    std::uint64_t used = addressSpaceInUse(static_cast<std::uint64_t>(pageSize));
    figures.availableVirtual = limit > used ? limit - used : 0;
    return figures;
}

}  // namespace platform
