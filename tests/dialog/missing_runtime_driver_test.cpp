// The missing-runtime dialog as a user meets it: the launcher runs as its
// own process with a configuration that finds no runtime, and this program
// finds its dialog, reads its controls and presses its buttons from outside.
//
//   tarn_dialog_driver [gtest options] LAUNCHER [STAND_IN_VM]
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "folder_browser.h"
#include "launcher_process.h"
#include "missing_runtime_layout.h"
#include "support/profile_files.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "utf8_text.h"

namespace dialog_test {
namespace {

std::string launcherToCopy;
std::string standInVm;

constexpr DWORD kWindowMilliseconds = 20000;
constexpr DWORD kExitMilliseconds = 10000;
constexpr DWORD kEndedByCancel = 0xFFFFFFFF;  // exit code -1
constexpr DWORD kRuns = 0;

constexpr const char* kProductSection = "[Product Information]\r\nProduct Name=Dialog: Test\r\nProduct Code={D1A1}\r\n";
// Where the launcher of these tests keeps its per-user file, below APPDATA:
// the product name without the colon, the code, the launcher's name.
constexpr const char* kUserFileBelowAppData = "Dialog Test\\{D1A1}\\tool.ini";

// A copy of the launcher in a folder of its own, with its ini and an
// APPDATA of its own, so that nothing of another case or of the machine
// takes part.
class LauncherFolder {
public:
    explicit LauncherFolder(const std::string& ini)
        : ini_(ini), appData_(folder_.file("appdata")), environment_("APPDATA", appData_)
    {
        std::filesystem::create_directories(appData_);
        launcher_ = windowsPath(folder_.file("tool.exe"));
        copied_ = CopyFileA(launcherToCopy.c_str(), launcher_.c_str(), FALSE) != FALSE;
        folder_.writeFile("tool.ini", ini);
    }

    bool copied() const { return copied_; }
    const std::string& launcher() const { return launcher_; }
    std::string folder() const { return windowsPath(folder_.path()); }
    std::string file(const std::string& name) const { return folder_.file(name); }
    std::string iniPath() const { return folder_.file("tool.ini"); }
    std::string userFilePath() const { return appData_ + "\\" + kUserFileBelowAppData; }

    void writeUserFile(const std::string& text) const
    {
        std::filesystem::create_directories(std::filesystem::path(userFilePath()).parent_path());
        std::ofstream(userFilePath(), std::ios::binary) << text;
    }

private:
    TempFolder folder_;
    std::string ini_;
    std::string appData_;
    ScopedEnvironmentVariable environment_;
    std::string launcher_;
    bool copied_ = false;
};

bool fileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The control's rectangle in the client coordinates of its dialog.
RECT clientRect(HWND control, HWND dialog)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

// Frame, controls in template order, and their places on this machine.
void expectLayout(HWND dialog)
{
    DialogUnits units;
    ASSERT_TRUE(units.ready());

    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(hex(style & kDialogStyle), hex(kDialogStyle)) << "dialog style " << hex(style);
    EXPECT_EQ(className(dialog), "#32770");
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(describe(client), describe(units.pixels(unitsAt(0, 0, kDialogWidth, kDialogHeight))));

    RECT area;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    RECT frame;
    GetWindowRect(dialog, &frame);
    EXPECT_TRUE(frame.left >= area.left && frame.top >= area.top && frame.right <= area.right &&
                frame.bottom <= area.bottom)
        << "dialog at " << describe(frame) << ", work area " << describe(area);

    // The dialog manager creates the controls in template order, each below
    // the one before.
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    const auto& expected = missingRuntimeControls();
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const ControlLayout& control = expected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(control.id) + ")");
        EXPECT_EQ(GetDlgCtrlID(children[i]), control.id);
        EXPECT_EQ(className(children[i]), control.className);
        DWORD actual = static_cast<DWORD>(GetWindowLongA(children[i], GWL_STYLE));
        DWORD wanted = control.style;
        // The link control receives mouse input for its clicks.
        if (control.id == kDownloadLink) {
            actual &= ~static_cast<DWORD>(SS_NOTIFY);
        }
        // Only OK changes its state, and it starts disabled.
        if (control.id == IDOK) {
            wanted |= WS_DISABLED;
        }
        // An edit control draws its border as a sunken client edge.
        if (control.id == kFolderEdit) {
            wanted &= ~static_cast<DWORD>(WS_BORDER);
            EXPECT_TRUE(GetWindowLongA(children[i], GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the edit has no border";
        }
        EXPECT_EQ(hex(actual), hex(wanted));
        RECT wantedRect = units.pixels(control.units);
        // An icon control takes the size of the icon it is given.
        if (control.id == kErrorIcon && kSystemDraws) {
            wantedRect.right = wantedRect.left + GetSystemMetrics(SM_CXICON);
            wantedRect.bottom = wantedRect.top + GetSystemMetrics(SM_CYICON);
        }
        EXPECT_EQ(describe(clientRect(children[i], dialog)), describe(wantedRect));
        // A one-line text is cut off where its control ends.
        const bool oneLineText = control.className == std::string("Static") && control.style == (WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT) &&
                                 control.units.bottom - control.units.top == 8;
        if (oneLineText && kSystemDraws) {
            const int room = wantedRect.right - wantedRect.left;
            EXPECT_LE(units.textWidth(windowText(children[i])), room) << "\"" << windowText(children[i]) << "\"";
        }
        // The message and the link's text are set while the dialog starts.
        if (control.id != kMessageText && control.id != kDownloadLink) {
            EXPECT_EQ(windowText(children[i]), control.text);
        }
    }
}

enum class CloseBy { cancelButton, escapeKey, closeBox };

// Ends the dialog the way a user does, from outside its process.
void closeDialog(HWND dialog, CloseBy how)
{
    switch (how) {
    case CloseBy::cancelButton:
        PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        break;
    case CloseBy::escapeKey: {
        // The key goes to the window with the keyboard focus, and the
        // dialog's message loop turns it into Cancel.
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        HWND target = dialog;
        if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread) && thread.hwndFocus != nullptr) {
            target = thread.hwndFocus;
        }
        PostMessageA(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageA(target, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        break;
    }
    case CloseBy::closeBox:
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

struct NoRuntimeCase {
    const char* name;
    const char* runtimeKeys;  // lines of [Java Runtime Environment]
    const char* message;      // control 203
    CloseBy closeBy;
    const char* userFile;     // the per-user file before the start, or null for none
    bool service;             // "Application Type"=service, started from a console
};

// A failing case shows its name, not its bytes.
void PrintTo(const NoRuntimeCase& example, std::ostream* out) { *out << example.name; }

const NoRuntimeCase kNoRuntimeCases[] = {
    {"minimum_only_cancel_button", "Minimum Version=1.5\r\n",
     "The Java Runtime Environment (JRE) was not found. Please  download and install a JRE (minimum version 1.5) from:",
     CloseBy::cancelButton, nullptr, false},
    {"server_any_version_escape_key", "JVM Type=server\r\n",
     "The Java Runtime Environment (JRE) was not found. Please  download and install a JRE with a server JVM "
     "(latest version) from:",
     CloseBy::escapeKey, nullptr, false},
    {"between_versions_close_box", "Minimum Version=1.5\r\nMaximum Version=1.6\r\nJVM Type=favor_server\r\n",
     "The Java Runtime Environment (JRE) was not found. Please  download and install a JRE (version between 1.5 and "
     "1.6) from:",
     CloseBy::closeBox, "[Java Runtime Environment]\r\nJRE Path=Z:\\no\\runtime\\here\r\n", false},
    // A service asks too, before it looks for its control manager, and
    // Cancel ends it as any launch.
    {"service_cancel_button", "Minimum Version=1.5\r\n",
     "The Java Runtime Environment (JRE) was not found. Please  download and install a JRE (minimum version 1.5) from:",
     CloseBy::cancelButton, nullptr, true},
};

class NoRuntimeFound : public testing::TestWithParam<NoRuntimeCase> {};

TEST_P(NoRuntimeFound, DialogSaysWhatIsNeededAndEndsTheLaunchWithoutWriting)
{
    const NoRuntimeCase& example = GetParam();
    const std::string ini = std::string(example.service ? "[Application]\r\nApplication Type=service\r\n" : "") +
                            "[Java Runtime Environment]\r\nMain Class=example.Hello\r\n" +
                            "JRE Path=Z:\\no\\runtime\\here\r\n" + example.runtimeKeys + kProductSection;
    LauncherFolder folder(ini);
    ASSERT_TRUE(folder.copied());
    if (example.userFile != nullptr) {
        folder.writeUserFile(example.userFile);
    }

    LauncherProcess launcher;
    ASSERT_TRUE(launcher.start(folder.launcher(), folder.folder()));
    HWND dialog = launcher.waitForWindow(kCaption, kWindowMilliseconds);
    ASSERT_NE(dialog, nullptr) << "no \"" << kCaption << "\" window of the launcher";

    expectLayout(dialog);
    EXPECT_EQ(windowText(GetDlgItem(dialog, kMessageText)), example.message);
    EXPECT_EQ(windowText(GetDlgItem(dialog, kDownloadLink)), TARN_DOWNLOAD_ADDRESS);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    if (kSystemDraws) {
        EXPECT_NE(SendMessageA(GetDlgItem(dialog, kErrorIcon), STM_GETICON, 0, 0), 0) << "no icon";
    }

    closeDialog(dialog, example.closeBy);
    DWORD exitCode = 0;
    ASSERT_TRUE(launcher.waitForExit(kExitMilliseconds, exitCode)) << "the launcher did not end";
    EXPECT_EQ(hex(exitCode), hex(kEndedByCancel));
    EXPECT_EQ(fileBytes(folder.iniPath()), ini);
    if (example.userFile != nullptr) {
        EXPECT_EQ(fileBytes(folder.userFilePath()), example.userFile);
    } else {
        EXPECT_FALSE(fileExists(folder.userFilePath()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRuntimeFound, testing::ValuesIn(kNoRuntimeCases),
                         [](const testing::TestParamInfo<NoRuntimeCase>& info) { return info.param.name; });

std::string readFile(const std::string& path) { return fileBytes(path); }

// Waits, up to the time a window takes to answer, for OK to become enabled.
bool waitForEnabled(HWND button)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < kExitMilliseconds;) {
        if (IsWindowEnabled(button)) {
            return true;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

bool waitForGone(HWND window)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < kExitMilliseconds;) {
        if (!IsWindow(window)) {
            return true;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

struct ChildTexts {
    std::vector<std::string> visible;
};

BOOL CALLBACK collectVisibleText(HWND window, LPARAM parameter)
{
    if (IsWindowVisible(window)) {
        reinterpret_cast<ChildTexts*>(parameter)->visible.push_back(windowText(window));
    }
    return TRUE;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Browse, then Cancel in the folder browser.
void browseAndCancel(const LauncherProcess& launcher, HWND dialog)
{
    PostMessageA(GetDlgItem(dialog, kBrowseButton), BM_CLICK, 0, 0);
    HWND browser = waitForOwnedWindow(launcher.id(), dialog, kWindowMilliseconds);
    ASSERT_NE(browser, nullptr) << "Browse showed no folder browser";
    PostMessageA(GetDlgItem(browser, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitForGone(browser)) << "the folder browser stayed";
}

// The value as the wide profile functions read it, which take a file in
// the ANSI code page or in UTF-16 alike; kNoValue when the key is missing.
std::wstring wideProfileValue(const std::string& file, const wchar_t* section, const wchar_t* key)
{
    wchar_t buffer[1024];
    const std::wstring missing = utf16FromUtf8(kNoValue);
    const DWORD length = GetPrivateProfileStringW(section, key, missing.c_str(), buffer, 1024,
                                                  utf16FromUtf8(file).c_str());
    return std::wstring(buffer, length);
}

// The folder the user chooses for the runtime, below the launcher's own.
struct ChosenRuntimeCase {
    const char* name;
    const char* folder;  // UTF-8
};

void PrintTo(const ChosenRuntimeCase& example, std::ostream* out) { *out << example.name; }

const ChosenRuntimeCase kChosenRuntimeCases[] = {
    {"plain_folder", "runtime"},
    // Cyrillic, CJK and a character beyond the basic plane: no ANSI code
    // page holds them all, and the name must come back from the browser,
    // reach the edit, the probe, the saved choice and the VM library whole.
    {"outside_the_code_page", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 \xE9\x99\x88 \xF0\x9F\x98\x80"},
};

class RuntimeChosenWithTheFolderBrowser : public testing::TestWithParam<ChosenRuntimeCase> {};

// The whole way of a user who has a runtime the search did not find:
// Browse, the folder in the shell's browser, OK; the launch goes on with
// that runtime, and the next start finds it without asking.
TEST_P(RuntimeChosenWithTheFolderBrowser, RunsItAndSavesItForTheUser)
{
    if (standInVm.empty()) {
        GTEST_SKIP() << "no stand-in VM library was named";
    }
    const std::string ini =
        std::string("[Java Runtime Environment]\r\nMain Class=standin.Returns\r\nJRE Path=Z:\\no\\runtime\\here\r\n") +
        "[Class Path]\r\nClass Path=app.jar\r\n" + kProductSection;
    LauncherFolder folder(ini);
    ASSERT_TRUE(folder.copied());
    const std::string runtime = folder.folder() + "\\" + GetParam().folder;
    const std::wstring wideRuntime = utf16FromUtf8(runtime);
    std::filesystem::create_directories(std::filesystem::path(wideRuntime + L"\\bin\\server"));
    std::ofstream(std::filesystem::path(wideRuntime + L"\\bin\\java.dll")).put('\0');
    ASSERT_TRUE(CopyFileW(utf16FromUtf8(standInVm).c_str(), (wideRuntime + L"\\bin\\server\\jvm.dll").c_str(), FALSE));
    const std::string record = windowsPath(folder.file("record"));
    ScopedEnvironmentVariable recordTo("TARN_STAND_IN_VM_RECORD", record);

    {
        LauncherProcess launcher;
        ASSERT_TRUE(launcher.start(folder.launcher(), folder.folder()));
        HWND dialog = launcher.waitForWindow(kCaption, kWindowMilliseconds);
        ASSERT_NE(dialog, nullptr) << "no \"" << kCaption << "\" window of the launcher";
        // A cancelled browse changes nothing.
        browseAndCancel(launcher, dialog);
        EXPECT_EQ(windowText(GetDlgItem(dialog, kFolderEdit)), "");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));

        PostMessageA(GetDlgItem(dialog, kBrowseButton), BM_CLICK, 0, 0);
        HWND browser = waitForOwnedWindow(launcher.id(), dialog, kWindowMilliseconds);
        ASSERT_NE(browser, nullptr) << "Browse showed no folder browser";
        ChildTexts texts;
        EnumChildWindows(browser, collectVisibleText, reinterpret_cast<LPARAM>(&texts));
        EXPECT_TRUE(anyContains(texts.visible, "Browse for JRE folder")) << "the browser's title";
        EXPECT_FALSE(anyContains(texts.visible, "New Folder")) << "the browser offers to make a folder";
        ProcessHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, launcher.id()));
        ASSERT_TRUE(process);
        std::string failure;
        ASSERT_TRUE(chooseFolder(browser, process.get(), runtime, failure)) << failure;

        ASSERT_TRUE(waitForEnabled(GetDlgItem(dialog, IDOK)))
            << "OK stayed disabled for " << runtime << "; the edit holds \""
            << utf8FromUtf16(wideWindowText(GetDlgItem(dialog, kFolderEdit))) << "\"";
        EXPECT_EQ(wideWindowText(GetDlgItem(dialog, kFolderEdit)), wideRuntime);
        EXPECT_EQ(readFile(folder.userFilePath()), "") << "saved before OK";
        // Nor does one after a choice: the choice stays.
        browseAndCancel(launcher, dialog);
        EXPECT_EQ(wideWindowText(GetDlgItem(dialog, kFolderEdit)), wideRuntime);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        DWORD exitCode = 1;
        ASSERT_TRUE(launcher.waitForExit(kExitMilliseconds, exitCode)) << "the launch did not end after OK";
        EXPECT_EQ(exitCode, kRuns);
    }
    EXPECT_NE(readFile(record).find("main standin/Returns\n"), std::string::npos) << readFile(record);
    EXPECT_EQ(utf8FromUtf16(wideProfileValue(folder.userFilePath(), L"Java Runtime Environment", L"JRE Path")),
              runtime + "\\");
    EXPECT_EQ(fileBytes(folder.iniPath()), ini);

    // The next start reads the saved folder first and asks nothing.
    std::remove(record.c_str());
    LauncherProcess again;
    ASSERT_TRUE(again.start(folder.launcher(), folder.folder()));
    DWORD exitCode = 1;
    ASSERT_TRUE(again.waitForExit(kExitMilliseconds, exitCode))
        << (again.waitForWindow(kCaption, 0) != nullptr ? "it asked again" : "it did not end");
    EXPECT_EQ(exitCode, kRuns);
    EXPECT_NE(readFile(record).find("main standin/Returns\n"), std::string::npos) << readFile(record);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeChosenWithTheFolderBrowser, testing::ValuesIn(kChosenRuntimeCases),
                         [](const testing::TestParamInfo<ChosenRuntimeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dialog_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: %s [gtest options] LAUNCHER [STAND_IN_VM]\n", argv[0]);
        return 2;
    }
    dialog_test::launcherToCopy = dialog_test::windowsPath(argv[1]);
    if (argc > 2) {
        dialog_test::standInVm = dialog_test::windowsPath(argv[2]);
    }
    return RUN_ALL_TESTS();
}
