#include "platform/process.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/process_descriptor.h"
#include "platform/posix/user_runtime_folder.h"

namespace platform {

std::string processCommandLine()
{
    return std::string();
}

bool systemArgumentVector(std::vector<std::string>& arguments)
{
    // The kernel keeps the vector as it was passed to exec: each argument
    // ends with a NUL, so empty arguments survive as empty strings.
    std::string raw;
    if (!readWholeFile("/proc/self/cmdline", raw)) {
        return false;
    }
    std::vector<std::string> result;
    std::string::size_type start = 0;
    while (start < raw.size()) {
        std::string::size_type end = raw.find('\0', start);
        if (end == std::string::npos) {
            end = raw.size();
        }
        result.emplace_back(raw, start, end - start);
        start = end + 1;
    }
    arguments = std::move(result);
    return true;
}

bool executablePath(std::string& path)
{
    std::string buffer(PATH_MAX, '\0');
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) {
        return false;
    }
    if (static_cast<std::size_t>(length) >= buffer.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    buffer.resize(static_cast<std::size_t>(length));
    path = std::move(buffer);
    return true;
}

namespace {

// What a process handle points at: a descriptor of the process that becomes
// readable when it ends (empty where the kernel gives none), its id, under
// which it leaves its exit code, and when it started, which tells it from a
// later process that gets the same id.
struct ProcessObject {
    posix::FileDescriptor descriptor;
    std::uint32_t processId;
    unsigned long long startTime;
};

// How often a process without a descriptor is looked at while waited for.
constexpr int kLookInterval = 10;

// The process's state letter and start time from /proc; false when it has
// gone.
bool readProcessStatus(std::uint32_t processId, char& state, unsigned long long& startTime)
{
    std::string text;
    if (!readWholeFile("/proc/" + std::to_string(processId) + "/stat", text)) {
        return false;
    }
    // The name in parentheses may hold anything, spaces and parentheses
    // included: the fields are counted from its last closing one.
    const std::string::size_type nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) {
        return false;
    }
    std::string::size_type position = nameEnd + 2;
    if (position >= text.size()) {
        return false;
    }
    state = text[position];
    // From field 3, the state, on to field 22, the start time.
    for (int field = 3; field < 22; ++field) {
        position = text.find(' ', position);
        if (position == std::string::npos) {
            return false;
        }
        ++position;
    }
    char* end = nullptr;
    startTime = std::strtoull(text.c_str() + position, &end, 10);
    return end != text.c_str() + position;
}

std::string exitCodeFile(std::uint32_t processId)
{
    return posix::userRuntimeFolder() + "/exit-" + std::to_string(processId);
}

bool hasEnded(const ProcessObject& process)
{
    if (process.descriptor) {
        pollfd ended{process.descriptor.get(), POLLIN, 0};
        return poll(&ended, 1, 0) == 1;
    }
    char state = 0;
    unsigned long long startTime = 0;
    return !readProcessStatus(process.processId, state, startTime) || state == 'Z' || state == 'X' ||
           startTime != process.startTime;
}

long long monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Kept for the exit handler, which may run when little else works.
char exitCodePath[PATH_MAX];

void writeExitCode(int status, void*)
{
    int descriptor = open(exitCodePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return;
    }
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", status);
    if (write(descriptor, text, static_cast<std::size_t>(length)) != length) {
        // Nothing more can be done on the way out: the waiter then reads -1.
        ftruncate(descriptor, 0);
    }
    close(descriptor);
}

}  // namespace

std::uint32_t currentProcessId()
{
    return static_cast<std::uint32_t>(getpid());
}

void ProcessHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    delete static_cast<ProcessObject*>(handle);
    errno = saved;
}

ProcessHandle openProcessForQuery(std::uint32_t processId)
{
    // Another user's process is not ours to watch, as Windows refuses it too.
    if (processId == 0 || kill(static_cast<pid_t>(processId), 0) != 0) {
        return ProcessHandle();
    }
    char state = 0;
    unsigned long long startTime = 0;
    if (!readProcessStatus(processId, state, startTime)) {
        return ProcessHandle();
    }
    // Without a descriptor (an old kernel, a filter) the process is watched
    // by its start time instead.
    posix::FileDescriptor descriptor(static_cast<int>(syscall(SYS_pidfd_open, processId, 0)));
    return ProcessHandle(new (std::nothrow) ProcessObject{std::move(descriptor), processId, startTime});
}

bool processExitCode(const ProcessHandle& handle, std::uint32_t& exitCode)
{
    auto* process = static_cast<ProcessObject*>(handle.get());
    if (!hasEnded(*process)) {
        exitCode = kStillActive;
        return true;
    }
    // Missing or empty when the process was killed before it could leave
    // its code.
    int status = -1;
    std::string text;
    if (readWholeFile(exitCodeFile(process->processId), text)) {
        char* end = nullptr;
        errno = 0;
        long value = std::strtol(text.c_str(), &end, 10);
        if (end != text.c_str() && errno == 0 && value >= INT_MIN && value <= INT_MAX) {
            status = static_cast<int>(value);
        }
    }
    exitCode = static_cast<std::uint32_t>(status);
    return true;
}

void keepExitCodeForOthers()
{
    static bool kept = false;
    if (kept) {
        return;
    }
    kept = true;
    const std::string& folder = posix::userRuntimeFolder();
    if (folder.empty()) {
        return;
    }
    std::string path = exitCodeFile(currentProcessId());
    if (path.size() >= sizeof exitCodePath) {
        return;
    }
    // A process of the same id that ended before may have left its code.
    unlink(path.c_str());
    path.copy(exitCodePath, path.size());
    exitCodePath[path.size()] = '\0';
    on_exit(writeExitCode, nullptr);
}

}  // namespace platform

namespace platform::posix {

ProcessPoll pollUntilReadyOrEnded(int descriptor, const ProcessHandle& handle, int timeoutMilliseconds)
{
    const ProcessObject& process = *static_cast<ProcessObject*>(handle.get());
    // poll passes over an entry whose descriptor is negative.
    pollfd watched[] = {{descriptor, POLLIN, 0}, {process.descriptor.get(), POLLIN, 0}};
    const long long deadline = monotonicMilliseconds() + timeoutMilliseconds;
    for (;;) {
        int slice = timeoutMilliseconds;
        if (timeoutMilliseconds >= 0) {
            slice = static_cast<int>(std::max(0LL, deadline - monotonicMilliseconds()));
        }
        if (!process.descriptor && (slice < 0 || slice > kLookInterval)) {
            slice = kLookInterval;
        }
        int ready = poll(watched, 2, slice);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return ProcessPoll::failed;
        }
        if (ready > 0) {
            return (watched[0].revents & POLLIN) != 0 ? ProcessPoll::ready : ProcessPoll::processEnded;
        }
        if (!process.descriptor && hasEnded(process)) {
            return ProcessPoll::processEnded;
        }
        if (timeoutMilliseconds >= 0 && monotonicMilliseconds() >= deadline) {
            return ProcessPoll::timedOut;
        }
    }
}

}  // namespace platform::posix
