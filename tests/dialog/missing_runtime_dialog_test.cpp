// The missing-runtime dialog shown in this process, worked from inside its
// modal loop: the folder step on a live dialog, where the dialog places
// itself, and where the launch saves the chosen runtime.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "dialog_timer.h"
#include "discovery/java_home.h"
#include "discovery/missing_runtime.h"
#include "discovery/missing_runtime_dialog.h"
#include "missing_runtime_layout.h"
#include "support/config_file_beside.h"
#include "support/java_home_files.h"
#include "support/profile_files.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/located_context.h"

namespace dialog_test {
namespace {

using platform::VmKind;

std::string editText(HWND dialog)
{
    char text[MAX_PATH * 2];
    GetDlgItemTextA(dialog, kFolderEdit, text, sizeof text);
    return text;
}

bool okEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }

// One folder the user chooses, relative to the test's folder, and what the
// dialog shows afterwards.
struct Choice {
    const char* folder;
    bool okEnabled;
};

struct FolderCase {
    const char* name;
    int jvmType;
    std::vector<std::pair<const char*, std::vector<VmKind>>> homes;  // Java homes to make, relative
    std::vector<Choice> choices;
    // After OK (when the last choice enables it): the results, relative.
    const char* jrePath;
    const char* vmLibraryPath;
};

// A failing case shows its name, not its bytes.
void PrintTo(const FolderCase& example, std::ostream* out) { *out << example.name; }

const FolderCase kFolderCases[] = {
    {"client_vm_only_for_server_type", kVmTypeServerOnly, {{"jre6\\", {VmKind::client}}}, {{"jre6", false}}, nullptr,
     nullptr},
    {"development_kit_then_its_jre", kVmTypeDefault, {{"jdk\\jre\\", {VmKind::client}}},
     {{"jdk", false}, {"jdk\\jre", true}}, "jdk\\jre\\", "jdk\\jre\\bin\\client\\jvm.dll"},
    {"valid_then_invalid", kVmTypeDefault, {{"jre6\\", {VmKind::server}}, {"empty\\", {}}},
     {{"jre6", true}, {"empty", false}}, nullptr, nullptr},
    {"invalid_then_valid_with_final_separator", kVmTypeServerPreferred, {{"jre7\\", {VmKind::client, VmKind::server}}},
     {{"nowhere", false}, {"jre7\\", true}}, "jre7\\", "jre7\\bin\\server\\jvm.dll"},
    {"no_final_separator", kVmTypeDefault, {{"jre6\\", {VmKind::client}}}, {{"jre6", true}}, "jre6\\",
     "jre6\\bin\\client\\jvm.dll"},
};

class ChosenFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ChosenFolder, EnablesOkOnlyForAJavaHomeWithAVmOfTheType)
{
    const FolderCase& example = GetParam();
    TempFolder folder;
    const std::string base = folder.path() + "\\";
    for (const auto& [home, kinds] : example.homes) {
        makeJavaHome(base + home, kinds);
    }

    MissingRuntimeDialog dialog("message", example.jvmType);
    bool lastEnabled = false;
    WhileShown worker(kCaption, [&](HWND window) {
        EXPECT_EQ(window, dialog.window());
        EXPECT_FALSE(okEnabled(window)) << "OK before any choice";
        for (const Choice& choice : example.choices) {
            SCOPED_TRACE(choice.folder);
            dialog.takeChosenFolder(base + choice.folder);
            EXPECT_EQ(editText(window), base + choice.folder) << "the edit shows the folder as chosen";
            EXPECT_EQ(okEnabled(window), choice.okEnabled);
            lastEnabled = okEnabled(window);
        }
    }, IDOK);
    const int result = dialog.showModal(nullptr);
    ASSERT_TRUE(worker.ran()) << "the dialog did not show";

    EXPECT_EQ(result, lastEnabled ? IDOK : IDCANCEL) << "OK ends the dialog only while enabled";
    if (example.jrePath != nullptr) {
        EXPECT_EQ(dialog.jrePath(), base + example.jrePath);
        EXPECT_EQ(dialog.vmLibraryPath(), base + example.vmLibraryPath);
    } else {
        EXPECT_EQ(dialog.vmLibraryPath(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChosenFolder, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(MissingRuntimeDialogWindow, StartsWithItsMessageTheErrorIconAndOkDisabledAndCancelEndsIt)
{
    MissingRuntimeDialog dialog("The text that names the runtime", kVmTypeDefault);
    WhileShown worker(kCaption, [&](HWND window) {
        char text[256];
        GetDlgItemTextA(window, kMessageText, text, sizeof text);
        EXPECT_STREQ(text, "The text that names the runtime");
        if (kSystemDraws) {
            HICON error = LoadIconA(nullptr, IDI_ERROR);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(SendDlgItemMessageA(window, kErrorIcon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(error));
        }
        EXPECT_FALSE(okEnabled(window));
        EXPECT_EQ(editText(window), "");
    }, IDCANCEL);
    EXPECT_EQ(dialog.showModal(nullptr), IDCANCEL);
    EXPECT_TRUE(worker.ran());
    EXPECT_EQ(dialog.window(), nullptr) << "the window handle outlived the showing";
}

// Where the dialog appears, for an owner placed on the screen in a given
// way (no owner at all when `ownerShow` is negative).
struct PlacementCase {
    const char* name;
    RECT owner;    // as a fraction of the work area, in percent
    int ownerShow;  // SW_... for the owner, or -1 for no owner
    bool overOwner;  // centred over the owner, otherwise over the work area
};

// A failing case shows its name, not its bytes.
void PrintTo(const PlacementCase& example, std::ostream* out) { *out << example.name; }

const PlacementCase kPlacementCases[] = {
    {"no_owner", {0, 0, 0, 0}, -1, false},
    {"visible_owner", {10, 10, 50, 60}, SW_SHOWNORMAL, true},
    {"hidden_owner", {10, 10, 50, 60}, SW_HIDE, false},
    {"minimised_owner", {10, 10, 50, 60}, SW_SHOWMINNOACTIVE, false},
    {"owner_in_the_bottom_right_corner", {92, 92, 100, 100}, SW_SHOWNORMAL, true},
    {"owner_in_the_top_left_corner", {0, 0, 6, 6}, SW_SHOWNORMAL, true},
};

class DialogPlacement : public testing::TestWithParam<PlacementCase> {};

POINT centre(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

TEST_P(DialogPlacement, CentresOverAVisibleOwnerOrTheWorkAreaAndStaysInside)
{
    const PlacementCase& example = GetParam();
    RECT area;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    HWND owner = nullptr;
    RECT ownerRect{};
    if (example.ownerShow >= 0) {
        const RECT& share = example.owner;
        owner = CreateWindowExA(0, "Static", "owner", WS_OVERLAPPEDWINDOW, area.left + areaWidth * share.left / 100,
                                area.top + areaHeight * share.top / 100, areaWidth * (share.right - share.left) / 100,
                                areaHeight * (share.bottom - share.top) / 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        ShowWindow(owner, example.ownerShow);
        GetWindowRect(owner, &ownerRect);
    }

    RECT placed{};
    MissingRuntimeDialog dialog("message", kVmTypeDefault);
    WhileShown worker(kCaption, [&](HWND window) { GetWindowRect(window, &placed); }, IDCANCEL);
    dialog.showModal(owner);
    ASSERT_TRUE(worker.ran());
    if (owner != nullptr) {
        DestroyWindow(owner);
    }

    EXPECT_GE(placed.left, area.left);
    EXPECT_GE(placed.top, area.top);
    EXPECT_LE(placed.right, area.right);
    EXPECT_LE(placed.bottom, area.bottom);
    const RECT& around = example.overOwner ? ownerRect : area;
    const POINT wanted = centre(around);
    const POINT actual = centre(placed);
    const int width = placed.right - placed.left;
    const int height = placed.bottom - placed.top;
    // Moved inside the work area only as far as needed: it then touches the
    // edge it would have crossed.
    if (wanted.x + width / 2 > area.right || wanted.x - width / 2 < area.left) {
        EXPECT_TRUE(placed.right == area.right || placed.left == area.left);
    } else {
        EXPECT_NEAR(actual.x, wanted.x, 1);
    }
    if (wanted.y + height / 2 > area.bottom || wanted.y - height / 2 < area.top) {
        EXPECT_TRUE(placed.bottom == area.bottom || placed.top == area.top);
    } else {
        EXPECT_NEAR(actual.y, wanted.y, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogPlacement, testing::ValuesIn(kPlacementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// Where the launch keeps the chosen runtime: the ini beside the launcher in
// service mode, the per-user file otherwise; nothing at all on Cancel.
struct SaveCase {
    const char* name;
    bool isService;
    int press;
    bool savedBeside;
    bool savedForUser;
};

// A failing case shows its name, not its bytes.
void PrintTo(const SaveCase& example, std::ostream* out) { *out << example.name; }

const SaveCase kSaveCases[] = {
    {"service_ok", true, IDOK, true, false},
    {"service_cancel", true, IDCANCEL, false, false},
    {"user_ok", false, IDOK, false, true},
    {"user_cancel", false, IDCANCEL, false, false},
};

class ChosenRuntimeSaved : public ConfigFileBesideProgram, public testing::WithParamInterface<SaveCase> {};

// The other keys, a comment and a later section: all of it must stay as it
// is. (No blank line: Wine's profile writer drops those, Windows keeps them.)
constexpr const char* kIniBefore =
    "; settings of the tool\r\n"
    "[Application]\r\n"
    "Application Type=service\r\n"
    "[Java Runtime Environment]\r\n"
    "Main Class=example.Hello\r\n"
    "Minimum Version=1.5\r\n"
    "[Class Path]\r\n"
    "Class Path=app.jar\r\n";

TEST_P(ChosenRuntimeSaved, GoesToTheFileOfTheModeAndLeavesEveryOtherByte)
{
    const SaveCase& example = GetParam();
    TempFolder folder;
    const std::string home = folder.path() + "\\jre6";
    makeJavaHome(home + "\\", {VmKind::client});
    ScopedEnvironmentVariable appData("APPDATA", folder.file("appdata"));
    CreateDirectoryA(folder.file("appdata").c_str(), nullptr);
    write(kIniBefore);

    LauncherContext context = locatedContext();
    context.isService = example.isService;
    context.productName = "Saved";
    context.productCode = "{5A7E}";
    const std::string userFile = getUserConfigFilePath(context, false);
    ASSERT_EQ(userFile.rfind(folder.file("appdata"), 0), 0u) << userFile;

    WhileShown worker(kCaption, [&](HWND window) {
        auto* dialog = reinterpret_cast<MissingRuntimeDialog*>(GetWindowLongPtrA(window, DWLP_USER));
        ASSERT_NE(dialog, nullptr);
        dialog->takeChosenFolder(home);
    }, example.press);
    const bool chosen = askForMissingRuntime(context);
    ASSERT_TRUE(worker.ran());

    EXPECT_EQ(chosen, example.press == IDOK);
    EXPECT_EQ(context.jvmLibraryPath, chosen ? home + "\\bin\\client\\jvm.dll" : "");
    std::string iniAfter = kIniBefore;
    if (example.savedBeside) {
        const std::string line = "Minimum Version=1.5\r\n";
        iniAfter.insert(iniAfter.find(line) + line.size(), "JRE Path=" + home + "\\\r\n");
    }
    EXPECT_EQ(fileBytes(path_), iniAfter);
    if (example.savedForUser) {
        EXPECT_EQ(profileValue(userFile, "Java Runtime Environment", "JRE Path"), home + "\\");
    } else {
        EXPECT_FALSE(userConfigFileExists(userFile)) << userFile;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChosenRuntimeSaved, testing::ValuesIn(kSaveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dialog_test
