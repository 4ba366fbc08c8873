#include "platform/process.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

std::string processCommandLine()
{
    const char* line = GetCommandLineA();
    return line ? std::string(line) : std::string();
}

bool systemArgumentVector(std::vector<std::string>&)
{
    // Windows hands a process one command line; splitting it is ours to do.
    return false;
}

bool executablePath(std::string& path)
{
    // MAX_PATH first, as nearly every path fits; grow for longer ones, which
    // GetModuleFileNameA reports by filling the whole buffer.
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return false;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            path = std::move(buffer);
            return true;
        }
        if (buffer.size() >= 32768) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
}

std::uint32_t currentProcessId()
{
    return GetCurrentProcessId();
}

void ProcessHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

ProcessHandle openProcessForQuery(std::uint32_t processId)
{
    // SYNCHRONIZE as well, so that a wait can end when the process does.
    // Limited query rights, which the system grants on a process of the
    // user's even when that one runs elevated.
    return ProcessHandle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId));
}

bool processExitCode(const ProcessHandle& process, std::uint32_t& exitCode)
{
    DWORD code = 0;
    if (!GetExitCodeProcess(process.get(), &code)) {
        return false;
    }
    exitCode = code;
    return true;
}

void keepExitCodeForOthers()
{
    // The system keeps every process's exit code while a handle to it is open.
}

}  // namespace platform
