// The windowless launcher's failures as a user meets them: it runs as its
// own process, and this program finds the one message box of each failure,
// reads its title, text, icon and button from outside, presses OK and
// checks the exit code, and the line on a redirected standard output.
//
//   tarn_windowless_driver [gtest options] LAUNCHER STAND_IN_VM [RUNTIME_HOME]
//
// LAUNCHER is the windowless one (tarnw.exe); RUNTIME_HOME a real Windows
// runtime, for the case that shows the VM's own reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "launcher_process.h"
#include "support/profile_files.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "utf8_text.h"

namespace dialog_test {
namespace {

std::string launcherToCopy;
std::string standInVm;
std::string realRuntimeHome;

constexpr DWORD kWindowMilliseconds = 20000;
constexpr DWORD kExitMilliseconds = 10000;
constexpr DWORD kFailed = 0xFFFFFFFF;  // exit code -1
constexpr const char* kProductTitle = "Windowless: Test";
constexpr const char* kLauncherTitle = "tool";  // the copy's file name
constexpr const char* kMissingRuntimeCaption = "JRE Not Found";

enum class Runtime { none, standIn, unloadable, real };

// A copy of the launcher in a folder of its own, with its ini, a runtime
// that its "JRE Path" names, and an APPDATA of its own.
class LauncherFolder {
public:
    explicit LauncherFolder(Runtime runtime)
        : appData_(folder_.file("appdata")), environment_("APPDATA", appData_)
    {
        std::filesystem::create_directories(appData_);
        launcher_ = windowsPath(folder_.file("tool.exe"));
        copied_ = CopyFileA(launcherToCopy.c_str(), launcher_.c_str(), FALSE) != FALSE;
        runtimeHome_ = runtime == Runtime::real ? realRuntimeHome : windowsPath(folder_.file("runtime"));
        if (runtime == Runtime::standIn || runtime == Runtime::unloadable) {
            std::filesystem::create_directories(runtimeHome_ + "\\bin\\server");
            std::ofstream(runtimeHome_ + "\\bin\\java.dll").put('\0');
            if (runtime == Runtime::standIn) {
                copied_ = copied_ && CopyFileA(standInVm.c_str(), library().c_str(), FALSE) != FALSE;
            } else {
                std::ofstream(library(), std::ios::binary) << "not a library\n";
            }
        }
    }

    bool copied() const { return copied_; }
    const std::string& launcher() const { return launcher_; }
    std::string folder() const { return windowsPath(folder_.path()); }
    std::string file(const std::string& name) const { return windowsPath(folder_.file(name)); }
    const std::string& runtimeHome() const { return runtimeHome_; }
    std::string library() const { return runtimeHome_ + "\\bin\\server\\jvm.dll"; }
    void writeIni(const std::string& ini) const { folder_.writeFile("tool.ini", ini); }

private:
    TempFolder folder_;
    std::string appData_;
    ScopedEnvironmentVariable environment_;
    std::string launcher_;
    std::string runtimeHome_;
    bool copied_ = false;
};

// The message box as another process sees it, its texts in UTF-8.
struct BoxContents {
    std::vector<std::string> buttons;
    std::vector<std::string> texts;  // the static controls that hold text
    int icons = 0;                   // static controls that show an icon
    bool iconLoaded = false;
};

BOOL CALLBACK collectControl(HWND control, LPARAM parameter)
{
    auto* contents = reinterpret_cast<BoxContents*>(parameter);
    const std::string kind = className(control);
    if (kind == "Button") {
        contents->buttons.push_back(utf8FromUtf16(wideWindowText(control)));
    } else if (kind == "Static") {
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON) {
            ++contents->icons;
            contents->iconLoaded = contents->iconLoaded || SendMessageA(control, STM_GETICON, 0, 0) != 0;
        } else if (!wideWindowText(control).empty()) {
            contents->texts.push_back(utf8FromUtf16(wideWindowText(control)));
        }
    }
    return TRUE;
}

BoxContents contentsOf(HWND box)
{
    BoxContents contents;
    EnumChildWindows(box, collectControl, reinterpret_cast<LPARAM>(&contents));
    return contents;
}

std::string withCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// Runs the launcher, expects one box titled `title` that says `text`,
// presses OK and expects the launcher to end with `expectedExit` and no
// second box. With `expectedOutput`, its standard output is a file that
// must then hold that text.
void expectOneBox(const LauncherFolder& folder, const std::string& title, const std::string& text,
                  DWORD expectedExit, const std::optional<std::string>& expectedOutput)
{
    const std::string output = expectedOutput ? folder.file("output.txt") : std::string();
    LauncherProcess launcher;
    ASSERT_TRUE(launcher.start(folder.launcher(), folder.folder(), output));
    HWND box = launcher.waitForWindow(title, kWindowMilliseconds);
    ASSERT_NE(box, nullptr) << "no \"" << title << "\" window of the launcher";
    EXPECT_EQ(className(box), "#32770");

    const BoxContents contents = contentsOf(box);
    ASSERT_EQ(contents.texts.size(), 1u);
    EXPECT_EQ(contents.texts[0], text);
    EXPECT_EQ(contents.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(contents.icons, 1) << "no error icon";
    if (TARN_TEST_SYSTEM_DRAWS) {
        EXPECT_TRUE(contents.iconLoaded) << "the icon control holds no icon";
    }
    DWORD exitCode = 0;
    EXPECT_FALSE(launcher.waitForExit(0, exitCode)) << "the launcher ended while its box was open";

    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(launcher.waitForExit(kExitMilliseconds, exitCode))
        << (launcher.waitForWindow(title, 0) != nullptr ? "a second box" : "the launcher did not end");
    EXPECT_EQ(hex(exitCode), hex(expectedExit));
    if (expectedOutput) {
        EXPECT_EQ(fileBytes(output), *expectedOutput);
    }
}

// A launcher's failure: its message in the box (the VM's reason under it,
// after an empty line), exit -1, and the console launcher's line on a
// redirected standard output.
void expectFailureBox(const LauncherFolder& folder, bool redirect, const std::string& title, const std::string& message,
                      const std::string& vmReason)
{
    const std::string text = vmReason.empty() ? message : message + "\n" + vmReason;
    std::optional<std::string> output;
    if (redirect) {
        output = withCrLf("Error: " + message + " \n");
    }
    expectOneBox(folder, title, text, kFailed, output);
}

struct FailureCase {
    const char* name;
    Runtime runtime;
    const char* keys;  // [Java Runtime Environment]'s lines after "JRE Path"
    bool classPath;    // [Class Path] names app.jar
    bool productName;  // [Product Information] names the product (the box's title)
    const char* message;  // the catalogue's text; "%s" stands for the VM library's path
    const char* vmReason;  // what the VM prints of its failure, under the message
    bool redirect;
};

void PrintTo(const FailureCase& example, std::ostream* out) { *out << example.name; }

const FailureCase kFailureCases[] = {
    {"main_class_missing", Runtime::standIn, "", true, true, "Main class was not specified in INI file.", "", true},
    {"class_path_missing", Runtime::standIn, "Main Class=standin.Returns\r\n", false, false,
     "Java Class Path was not specified in INI file.", "", false},
    {"vm_library_unloadable", Runtime::unloadable, "Main Class=standin.Returns\r\n", true, true,
     "Failed to load Java VM library: %s (errno = 193).\n", "", true},
    {"vm_creation_unrecognized_option", Runtime::standIn,
     "Main Class=standin.Returns\r\nVirtual Machine Parameters=-Xbogus\r\n", true, true,
     "JNI exception: failed to create the Java VM\nReason: unknown.\n", "Unrecognized option: -Xbogus", true},
    {"vm_creation_failed_silently", Runtime::standIn,
     "Main Class=standin.Returns\r\nVirtual Machine Parameters=-Dtarn.standin.createResult=-4\r\n", true, false,
     "JNI exception: failed to create the Java VM\nReason: not enough memory.\n", "", false},
    {"main_class_not_found", Runtime::standIn, "Main Class=standin.Missing\r\n", true, false,
     "Could not find the main class standin/Missing.\n", "", true},
};

std::string iniFor(const LauncherFolder& folder, const std::string& keys, bool classPath, bool productName)
{
    std::string ini = "[Java Runtime Environment]\r\nJRE Path=" + folder.runtimeHome() + "\r\n" + keys;
    if (classPath) {
        ini += "[Class Path]\r\nClass Path=app.jar\r\n";
    }
    if (productName) {
        ini += std::string("[Product Information]\r\nProduct Name=") + kProductTitle + "\r\n";
    }
    return ini;
}

class WindowlessFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WindowlessFailure, ShowsOneBoxWithTheMessageAndEndsWithMinusOne)
{
    const FailureCase& example = GetParam();
    LauncherFolder folder(example.runtime);
    ASSERT_TRUE(folder.copied());
    folder.writeIni(iniFor(folder, example.keys, example.classPath, example.productName));
    std::string message = example.message;
    const std::string::size_type placeholder = message.find("%s");
    if (placeholder != std::string::npos) {
        message.replace(placeholder, 2, folder.library());
    }
    expectFailureBox(folder, example.redirect, example.productName ? kProductTitle : kLauncherTitle, message,
                     example.vmReason);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowlessFailure, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// No runtime, and the user cancels the question: the question was the
// message, so no box follows, and nothing is printed.
TEST(WindowlessMissingRuntime, CancelInTheQuestionEndsWithoutABox)
{
    LauncherFolder folder(Runtime::none);
    ASSERT_TRUE(folder.copied());
    folder.writeIni(std::string("[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n") +
                    "JRE Path=Z:\\no\\runtime\\here\r\n[Product Information]\r\nProduct Name=" + kProductTitle + "\r\n");
    const std::string output = folder.file("output.txt");
    LauncherProcess launcher;
    ASSERT_TRUE(launcher.start(folder.launcher(), folder.folder(), output));
    HWND dialog = launcher.waitForWindow(kMissingRuntimeCaption, kWindowMilliseconds);
    ASSERT_NE(dialog, nullptr) << "no \"" << kMissingRuntimeCaption << "\" window of the launcher";
    PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    DWORD exitCode = 0;
    ASSERT_TRUE(launcher.waitForExit(kExitMilliseconds, exitCode))
        << (launcher.waitForWindow(kProductTitle, 0) != nullptr ? "a box after Cancel" : "the launcher did not end");
    EXPECT_EQ(hex(exitCode), hex(kFailed));
    EXPECT_EQ(fileBytes(output), "");
}

// A launcher installed below a folder named in Cyrillic, CJK and a character
// beyond the basic plane, which no ANSI code page holds together: the box
// names the library it could not load with its whole path. The ini is
// UTF-16, as an ANSI one could not name that folder.
TEST(WindowlessOutsideTheCodePage, BoxNamesTheWholePathOfTheLibrary)
{
    TempFolder temp;
    ScopedEnvironmentVariable appData("APPDATA", temp.file("appdata"));
    std::filesystem::create_directories(temp.file("appdata"));
    const std::string installed =
        windowsPath(temp.path()) + "\\\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 \xE9\x99\x88 \xF0\x9F\x98\x80";
    const std::string runtime = installed + "\\runtime";
    const std::string library = runtime + "\\bin\\server\\jvm.dll";
    std::filesystem::create_directories(std::filesystem::path(utf16FromUtf8(runtime + "\\bin\\server")));
    std::ofstream(std::filesystem::path(utf16FromUtf8(runtime + "\\bin\\java.dll"))).put('\0');
    std::ofstream(std::filesystem::path(utf16FromUtf8(library)), std::ios::binary) << "not a library\n";
    const std::string launcher = installed + "\\tool.exe";
    ASSERT_TRUE(CopyFileW(utf16FromUtf8(launcherToCopy).c_str(), utf16FromUtf8(launcher).c_str(), FALSE));
    const std::wstring ini = utf16FromUtf8("[Java Runtime Environment]\r\nJRE Path=" + runtime +
                                           "\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n"
                                           "[Product Information]\r\nProduct Name=" + kProductTitle + "\r\n");
    std::ofstream(std::filesystem::path(utf16FromUtf8(installed + "\\tool.ini")), std::ios::binary)
        << utf16File(std::u16string(ini.begin(), ini.end()));

    LauncherProcess process;
    ASSERT_TRUE(process.start(launcher, installed));
    HWND box = process.waitForWindow(kProductTitle, kWindowMilliseconds);
    ASSERT_NE(box, nullptr) << "no \"" << kProductTitle << "\" window of the launcher";
    const BoxContents contents = contentsOf(box);
    ASSERT_EQ(contents.texts.size(), 1u);
    EXPECT_EQ(contents.texts[0], "Failed to load Java VM library: " + library + " (errno = 193).\n");
    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    DWORD exitCode = 0;
    ASSERT_TRUE(process.waitForExit(kExitMilliseconds, exitCode)) << "the launcher did not end";
    EXPECT_EQ(hex(exitCode), hex(kFailed));
}

// A real VM's own words for an option it does not know, under the message.
TEST(WindowlessRealRuntime, UnrecognizedOptionShowsTheVmsReason)
{
    if (realRuntimeHome.empty()) {
        GTEST_SKIP() << "no real runtime was named";
    }
    LauncherFolder folder(Runtime::real);
    ASSERT_TRUE(folder.copied());
    folder.writeIni(iniFor(folder, "Main Class=example.Hello\r\nVirtual Machine Parameters=-Xbogus\r\n", true, true));
    expectFailureBox(folder, true, kProductTitle, "JNI exception: failed to create the Java VM\nReason: unknown.\n",
                     "Unrecognized option: -Xbogus");
}

// A VM that ends the process itself while it starts: the launcher has no
// message then, so the box holds the VM's words alone, and the process ends
// as the VM ends it, with 1.
TEST(WindowlessRealRuntime, VmEndingItsOwnStartShowsItsWords)
{
    if (realRuntimeHome.empty()) {
        GTEST_SKIP() << "no real runtime was named";
    }
    LauncherFolder folder(Runtime::real);
    ASSERT_TRUE(folder.copied());
    folder.writeIni(iniFor(folder, "Main Class=example.Hello\r\nVirtual Machine Parameters=-XX:+UseSerialGC -XX:+UseParallelGC\r\n",
                           true, false));
    expectOneBox(folder, kLauncherTitle, "Error occurred during initialization of VM\nMultiple garbage collectors selected",
                 1, std::nullopt);
}

}  // namespace
}  // namespace dialog_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: %s [gtest options] LAUNCHER STAND_IN_VM [RUNTIME_HOME]\n", argv[0]);
        return 2;
    }
    dialog_test::launcherToCopy = dialog_test::windowsPath(argv[1]);
    dialog_test::standInVm = dialog_test::windowsPath(argv[2]);
    if (argc > 3) {
        dialog_test::realRuntimeHome = dialog_test::windowsPath(argv[3]);
    }
    return RUN_ALL_TESTS();
}
