#include "launcher_process.h"

#include <cstdio>
#include <vector>

#include "utf8_text.h"

namespace dialog_test {

namespace {

struct WindowSearch {
    DWORD processId;
    std::string caption;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && windowText(window) == search->caption) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A window that does not answer within this time counts as gone.
constexpr UINT kAnswerMilliseconds = 5000;

}  // namespace

LauncherProcess::~LauncherProcess()
{
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), kAnswerMilliseconds);
    }
}

bool LauncherProcess::start(const std::string& executable, const std::string& folder, const std::string& outputFile)
{
    const std::wstring wideExecutable = utf16FromUtf8(executable);
    const std::wstring commandLine = L"\"" + wideExecutable + L"\"";
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ProcessHandle output;
    if (!outputFile.empty()) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE file = CreateFileW(utf16FromUtf8(outputFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        output.reset(file);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output.get();
    }
    PROCESS_INFORMATION information{};
    if (!CreateProcessW(wideExecutable.c_str(), writable.data(), nullptr, nullptr, output ? TRUE : FALSE, 0, nullptr,
                        utf16FromUtf8(folder).c_str(), &startup, &information)) {
        return false;
    }
    CloseHandle(information.hThread);
    process_.reset(information.hProcess);
    id_ = information.dwProcessId;
    return true;
}

HWND LauncherProcess::waitForWindow(const std::string& caption, DWORD milliseconds) const
{
    const DWORD start = GetTickCount();
    for (;;) {
        WindowSearch search{id_, caption, nullptr};
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        if (GetTickCount() - start >= milliseconds) {
            return nullptr;
        }
        // Looks again a little later, or at once when the process has ended.
        if (WaitForSingleObject(process_.get(), 20) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

bool LauncherProcess::waitForExit(DWORD milliseconds, DWORD& exitCode) const
{
    return WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0 &&
           GetExitCodeProcess(process_.get(), &exitCode);
}

std::string windowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &length)) {
        return "<no answer>";
    }
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                             kAnswerMilliseconds, &copied)) {
        return "<no answer>";
    }
    text.resize(copied);
    return text;
}

std::wstring wideWindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &length)) {
        return L"<no answer>";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                             kAnswerMilliseconds, &copied)) {
        return L"<no answer>";
    }
    text.resize(copied);
    return text;
}

std::string className(HWND window)
{
    char name[256];
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

std::string hex(DWORD value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

std::string windowsPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

}  // namespace dialog_test
