// The "Java Exception" dialog as a user meets it: the windowless launcher
// runs a program whose main throws, with Failure Check on, and this program
// finds the dialog, reads its report and answers it from outside.
//
//   tarn_exception_dialog_driver [gtest options] WINDOWLESS CONSOLE --vm=STAND_IN_VM
//   tarn_exception_dialog_driver [gtest options] WINDOWLESS CONSOLE --runtime=HOME --classes=FOLDER
//
// With the stand-in VM library, main is standin.ThrowsGreeting; with a real
// runtime, the Java fixture tarn.fixtures.ThrowGreeting. Both throw
// IllegalStateException("Grüße 😀").
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "launcher_process.h"
#include "support/case_name.h"
#include "support/temp_folder.h"

namespace dialog_test {
namespace {

std::string windowlessLauncher;
std::string consoleLauncher;
std::string standInVm;
std::string runtimeHome;
std::string classesFolder;

constexpr DWORD kWindowMilliseconds = 30000;
constexpr DWORD kExitMilliseconds = 30000;
constexpr DWORD kStopped = 0xFFFFFFFF;  // System.exit(-1)
constexpr DWORD kEndedNormally = 0;
constexpr int kReportEdit = 208;
constexpr const char* kCaption = "Java Exception";

std::string mainClass() { return standInVm.empty() ? "tarn.fixtures.ThrowGreeting" : "standin.ThrowsGreeting"; }

// A copy of the launcher in a folder of its own with its ini, and the
// runtime that ini names.
class ThrowingProgram {
public:
    ThrowingProgram(const std::string& launcher, bool failureCheck)
    {
        std::string runtime = runtimeHome;
        if (!standInVm.empty()) {
            runtime = windowsPath(folder_.file("runtime"));
            std::filesystem::create_directories(folder_.file("runtime\\bin\\server"));
            ready_ = CopyFileA(standInVm.c_str(), (runtime + "\\bin\\server\\jvm.dll").c_str(), FALSE) != FALSE;
        }
        executable_ = windowsPath(folder_.file("tool.exe"));
        ready_ = ready_ && CopyFileA(launcher.c_str(), executable_.c_str(), FALSE) != FALSE;
        std::string ini = "[Java Runtime Environment]\r\nJRE Path=" + runtime + "\r\nMain Class=" + mainClass() + "\r\n";
        // The stand-in loads nothing, but the launcher wants a class path.
        ini += "[Class Path]\r\nClass Path=" + (classesFolder.empty() ? std::string("app.jar") : classesFolder) + "\r\n";
        if (failureCheck) {
            ini += "[Application]\r\nFailure Check=Yes\r\n";
        }
        folder_.writeFile("tool.ini", ini);
    }

    bool start(LauncherProcess& process) const
    {
        return ready_ && process.start(executable_, windowsPath(folder_.path()));
    }

private:
    TempFolder folder_;
    std::string executable_;
    bool ready_ = true;
};

// The units in hexadecimal, so that a failure shows what reached the edit.
std::string units(const std::wstring& text)
{
    std::string shown;
    for (wchar_t unit : text) {
        char piece[8];
        snprintf(piece, sizeof piece, unit < 0x80 && unit >= 0x20 ? "%c" : "<%04X>", static_cast<unsigned>(unit));
        shown += piece;
    }
    return shown;
}

std::wstring widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

enum class Answer { ignoreButton, stopButton, escapeKey, closeBox };

void give(HWND dialog, Answer answer)
{
    switch (answer) {
    case Answer::ignoreButton:
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        break;
    case Answer::stopButton:
        PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        break;
    case Answer::escapeKey:
        // As a key reaches the control with the focus.
        PostMessageA(GetDlgItem(dialog, IDOK), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageA(GetDlgItem(dialog, IDOK), WM_KEYUP, VK_ESCAPE, 0xC0010001);
        break;
    case Answer::closeBox:
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

struct AnswerCase {
    const char* name;
    Answer answer;
    DWORD exitCode;
};

class ExceptionDialogAnswered : public testing::TestWithParam<AnswerCase> {};

TEST_P(ExceptionDialogAnswered, ShowsTheReportAndEndsAsAnswered)
{
    ThrowingProgram program(windowlessLauncher, true);
    LauncherProcess launcher;
    ASSERT_TRUE(program.start(launcher));
    HWND dialog = launcher.waitForWindow(kCaption, kWindowMilliseconds);
    DWORD endedWith = 0;
    ASSERT_NE(dialog, nullptr) << "no \"Java Exception\" dialog appeared"
                               << (launcher.waitForExit(0, endedWith) ? "; the launcher ended with " + hex(endedWith)
                                                                      : std::string());
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);

    const std::wstring report = wideWindowText(GetDlgItem(dialog, kReportEdit));
    const std::wstring expectedStart =
        L"java.lang.IllegalStateException: Gr\u00FC\u00DFe \U0001F600\r\n\tat " + widened(mainClass()) + L".main(";
    EXPECT_EQ(report.compare(0, expectedStart.size(), expectedStart), 0) << units(report);

    give(dialog, GetParam().answer);
    DWORD exitCode = 1;
    ASSERT_TRUE(launcher.waitForExit(kExitMilliseconds, exitCode)) << "the launch went on after the answer";
    EXPECT_EQ(exitCode, GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExceptionDialogAnswered,
                         testing::Values(AnswerCase{"ignoreGoesOn", Answer::ignoreButton, kEndedNormally},
                                         AnswerCase{"stopEndsWithMinusOne", Answer::stopButton, kStopped},
                                         AnswerCase{"escapeIgnores", Answer::escapeKey, kEndedNormally},
                                         AnswerCase{"closeBoxIgnores", Answer::closeBox, kEndedNormally}),
                         caseName<AnswerCase>);

struct QuietCase {
    const char* name;
    bool windowless;
    bool failureCheck;
};

class ExceptionWithoutDialog : public testing::TestWithParam<QuietCase> {};

TEST_P(ExceptionWithoutDialog, LaunchEndsByItself)
{
    ThrowingProgram program(GetParam().windowless ? windowlessLauncher : consoleLauncher, GetParam().failureCheck);
    LauncherProcess launcher;
    ASSERT_TRUE(program.start(launcher));
    DWORD exitCode = 1;
    const bool ended = launcher.waitForExit(kExitMilliseconds, exitCode);
    EXPECT_TRUE(ended) << (launcher.waitForWindow(kCaption, 0) != nullptr ? "a \"Java Exception\" dialog is open"
                                                                            : "the launcher did not end");
    EXPECT_EQ(exitCode, kEndedNormally);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExceptionWithoutDialog,
                         testing::Values(QuietCase{"windowlessWithoutFailureCheck", true, false},
                                         QuietCase{"consoleWithFailureCheck", false, true}),
                         caseName<QuietCase>);

// While it lives, a program that crashes starts no debugger: the system's
// crash debugger (AeDebug "Debugger") is emptied, and put back at the end.
class NoCrashDebugger {
public:
    NoCrashDebugger()
    {
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAeDebug, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                            &key_, nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        char value[1024];
        DWORD size = sizeof value;
        DWORD type = 0;
        if (RegQueryValueExA(key_, "Debugger", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ)) {
            saved_.assign(value, size > 0 && value[size - 1] == '\0' ? size - 1 : size);
            savedType_ = type;
            hadValue_ = true;
        }
        RegSetValueExA(key_, "Debugger", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    }
    ~NoCrashDebugger()
    {
        if (key_ == nullptr) {
            return;
        }
        if (hadValue_) {
            RegSetValueExA(key_, "Debugger", 0, savedType_, reinterpret_cast<const BYTE*>(saved_.c_str()),
                           static_cast<DWORD>(saved_.size() + 1));
        } else {
            RegDeleteValueA(key_, "Debugger");
        }
        RegCloseKey(key_);
    }
    NoCrashDebugger(const NoCrashDebugger&) = delete;
    NoCrashDebugger& operator=(const NoCrashDebugger&) = delete;

private:
    static constexpr const char* kAeDebug = "Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug";
    HKEY key_ = nullptr;
    std::string saved_;
    DWORD savedType_ = REG_SZ;
    bool hadValue_ = false;
};

bool takeOption(const std::string& argument, const char* name, std::string& value)
{
    const std::string prefix = std::string("--") + name + "=";
    if (argument.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    value = windowsPath(argument.substr(prefix.size()));
    return true;
}

}  // namespace
}  // namespace dialog_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A launcher that crashes ends at once instead of waiting in Wine's
    // debugger, which would hold the test run until its time limit.
    dialog_test::NoCrashDebugger noDebugger;
    if (argc < 4) {
        fprintf(stderr, "usage: %s [gtest options] WINDOWLESS CONSOLE --vm=DLL | --runtime=HOME --classes=FOLDER\n",
                argv[0]);
        return 2;
    }
    dialog_test::windowlessLauncher = dialog_test::windowsPath(argv[1]);
    dialog_test::consoleLauncher = dialog_test::windowsPath(argv[2]);
    for (int i = 3; i < argc; ++i) {
        if (!dialog_test::takeOption(argv[i], "vm", dialog_test::standInVm) &&
            !dialog_test::takeOption(argv[i], "runtime", dialog_test::runtimeHome) &&
            !dialog_test::takeOption(argv[i], "classes", dialog_test::classesFolder)) {
            fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
