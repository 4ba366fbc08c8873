// The launcher as a user starts it: a separate process whose windows a test
// finds from outside and whose end it waits for.
#pragma once

#include <string>

#include "platform/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace dialog_test {

struct ProcessHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { CloseHandle(handle); }
};
using ProcessHandle = platform::ScopedHandle<ProcessHandleTraits>;

class LauncherProcess {
public:
    LauncherProcess() = default;
    // A launcher still running when the test ends is ended, so that a failed
    // case leaves no window behind for the next one.
    ~LauncherProcess();
    LauncherProcess(const LauncherProcess&) = delete;
    LauncherProcess& operator=(const LauncherProcess&) = delete;

    // Starts `executable` in `folder` (both UTF-8) with this process's
    // environment; with an `outputFile`, its standard output is that file
    // (created anew), as `app.exe > file` gives it.
    bool start(const std::string& executable, const std::string& folder, const std::string& outputFile = "");

    // The process's visible top-level window with `caption`; null when none
    // appears within `milliseconds` or the process ends first.
    HWND waitForWindow(const std::string& caption, DWORD milliseconds) const;

    // True, with the exit code, when the process ends within `milliseconds`.
    bool waitForExit(DWORD milliseconds, DWORD& exitCode) const;

    DWORD id() const { return id_; }
    HANDLE handle() const { return process_.get(); }

private:
    ProcessHandle process_;
    DWORD id_ = 0;
};

// The window's text read through the window itself, which works for the
// controls of another process too.
std::string windowText(HWND window);

// The same in UTF-16, as the control holds it: whole where the text lies
// outside this process's ANSI code page.
std::wstring wideWindowText(HWND window);

std::string className(HWND window);

// `value` as eight hexadecimal digits after "0x", as exit codes are shown.
std::string hex(DWORD value);

// The full Windows spelling of `path` (a Linux path becomes one on Z:).
std::string windowsPath(const std::string& path);

}  // namespace dialog_test
