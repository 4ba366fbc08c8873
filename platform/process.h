// The running process: how it was started and where its executable lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scoped_handle.h"

namespace platform {

// The process command line as the system holds it.
// Empty on systems that keep no single command line.
[[nodiscard]] std::string processCommandLine();

// True when the system has already split the command line into an argument
// vector (program name first); `arguments` then receives it, every element
// unchanged, empty ones included. False where only a command line exists;
// `arguments` is left untouched.
[[nodiscard]] bool systemArgumentVector(std::vector<std::string>& arguments);

// Full path of the running executable. False on failure, with the reason in
// lastErrorCode() and `path` untouched.
[[nodiscard]] bool executablePath(std::string& path);

// The exit status of a process that has not ended yet.
constexpr std::uint32_t kStillActive = 259;

[[nodiscard]] std::uint32_t currentProcessId();

// Another process, opened only to learn whether it has ended and with what.
struct ProcessHandleTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using ProcessHandle = ScopedHandle<ProcessHandleTraits>;

// An empty handle when the process cannot be opened (gone, or not the user's).
[[nodiscard]] ProcessHandle openProcessForQuery(std::uint32_t processId);

// kStillActive while the process runs, then its exit status. False when the
// status cannot be read.
//
// Linux keeps the exit status of a process for its parent alone: there a
// process leaves its status for others when it ends (keepExitCodeForOthers),
// and one that was killed before it could gives -1.
[[nodiscard]] bool processExitCode(const ProcessHandle& process, std::uint32_t& exitCode);

// Makes this process's exit status readable by processExitCode in other
// processes, however the process ends. Windows always keeps it.
void keepExitCodeForOthers();

}  // namespace platform
