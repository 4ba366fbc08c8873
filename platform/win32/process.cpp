#include "platform/process.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

std::string processCommandLine()
{
    const wchar_t* line = GetCommandLineW();
    return line ? win32::utf8Text(line) : std::string();
}

bool systemArgumentVector(std::vector<std::string>&)
{
    // Windows hands a process one command line; splitting it is ours to do.
    return false;
}

bool executablePath(std::string& path)
{
    // MAX_PATH first, as nearly every path fits; grow for longer ones, which
    // GetModuleFileNameW reports by filling the whole buffer. The longest
    // path the system names is 32767 characters.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return false;
        }
        if (length < buffer.size()) {
            path = win32::utf8Text(buffer.c_str(), length);
            return true;
        }
        if (buffer.size() >= 32768) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        buffer.assign(buffer.size() * 2, L'\0');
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
