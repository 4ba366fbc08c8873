#include "platform/process.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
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
// readable when it ends, and its id, under which it leaves its exit code.
struct ProcessObject {
    posix::FileDescriptor descriptor;
    std::uint32_t processId;
};

std::string exitCodeFile(std::uint32_t processId)
{
    return posix::userRuntimeFolder() + "/exit-" + std::to_string(processId);
}

bool hasEnded(int descriptor)
{
    pollfd ended{descriptor, POLLIN, 0};
    return poll(&ended, 1, 0) == 1;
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
    posix::FileDescriptor descriptor(static_cast<int>(syscall(SYS_pidfd_open, processId, 0)));
    if (!descriptor) {
        return ProcessHandle();
    }
    return ProcessHandle(new (std::nothrow) ProcessObject{std::move(descriptor), processId});
}

bool processExitCode(const ProcessHandle& handle, std::uint32_t& exitCode)
{
    auto* process = static_cast<ProcessObject*>(handle.get());
    if (!hasEnded(process->descriptor.get())) {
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

int processDescriptor(const ProcessHandle& handle)
{
    return static_cast<ProcessObject*>(handle.get())->descriptor.get();
}

}  // namespace platform::posix
