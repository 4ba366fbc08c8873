#include "discovery/missing_runtime_dialog.h"

#include <shlobj.h>

#include <utility>

#include "base/messages.h"
#include "discovery/java_home.h"
#include "discovery/runtime_question.h"

namespace {

constexpr int kDialogTemplate = 201;
constexpr int kFolderEdit = 201;
constexpr int kBrowseButton = 202;
constexpr int kMessageText = 203;
constexpr int kErrorIcon = 204;
constexpr int kDownloadLink = 205;

// Only file-system folders, the resizable browser, no "Make New Folder".
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;

// The dialog is shown without an initialisation parameter, so its object
// reaches WM_INITDIALOG through here. One dialog at a time, on the main
// thread; later messages find it in DWLP_USER.
MissingRuntimeDialog* dialogBeingShown = nullptr;

// The folder browser's new style is a COM object of the calling thread's
// apartment.
class OleApartment {
public:
    OleApartment() : result_(OleInitialize(nullptr)) {}
    ~OleApartment()
    {
        if (SUCCEEDED(result_)) {
            OleUninitialize();
        }
    }
    OleApartment(const OleApartment&) = delete;
    OleApartment& operator=(const OleApartment&) = delete;

private:
    HRESULT result_;
};

// An item list that the shell allocated for the caller.
class ShellItemList {
public:
    explicit ShellItemList(LPITEMIDLIST list) : list_(list) {}
    ~ShellItemList() { CoTaskMemFree(list_); }
    ShellItemList(const ShellItemList&) = delete;
    ShellItemList& operator=(const ShellItemList&) = delete;
    LPITEMIDLIST get() const { return list_; }

private:
    LPITEMIDLIST list_;
};

int width(const RECT& rect) { return rect.right - rect.left; }
int height(const RECT& rect) { return rect.bottom - rect.top; }

// The start of a span of `length` centred on [low, high), moved inside
// [areaLow, areaHigh); when it cannot fit, its start stays visible.
int centredInside(LONG low, LONG high, int length, LONG areaLow, LONG areaHigh)
{
    int start = low + (static_cast<int>(high - low) - length) / 2;
    if (start < areaLow) {
        start = areaLow;
    } else if (start + length > areaHigh) {
        start = areaHigh - length;
    }
    return start;
}

// Over an owner the user can see, otherwise over the work area; never
// beyond the work area.
void centreDialog(HWND dialog)
{
    RECT area;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    RECT around = area;
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &around);
    }
    RECT placed;
    GetWindowRect(dialog, &placed);
    const int left = centredInside(around.left, around.right, width(placed), area.left, area.right);
    const int top = centredInside(around.top, around.bottom, height(placed), area.top, area.bottom);
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

MissingRuntimeDialog::MissingRuntimeDialog(std::string message, int jvmType)
    : jvmType_(jvmType), message_(std::move(message))
{
}

int MissingRuntimeDialog::showModal(HWND owner)
{
    dialogBeingShown = this;
    const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kDialogTemplate), owner,
                                           dialogProcedure, 0);
    dialogBeingShown = nullptr;
    window_ = nullptr;
    return static_cast<int>(result);
}

INT_PTR CALLBACK MissingRuntimeDialog::dialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        MissingRuntimeDialog* dialog = dialogBeingShown;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
        dialog->window_ = window;
        dialog->initialize();
        // The dialog manager leaves the keyboard focus alone.
        return FALSE;
    }
    auto* dialog = reinterpret_cast<MissingRuntimeDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (dialog == nullptr || message != WM_COMMAND) {
        return FALSE;
    }
    return dialog->command(LOWORD(wParam)) ? TRUE : FALSE;
}

void MissingRuntimeDialog::initialize()
{
    downloadLink_.attach(GetDlgItem(window_, kDownloadLink));
    SetDlgItemTextA(window_, kMessageText, message_.c_str());
    SendDlgItemMessageA(window_, kErrorIcon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_ERROR)), 0);
    EnableWindow(GetDlgItem(window_, IDOK), FALSE);
    centreDialog(window_);
}

bool MissingRuntimeDialog::command(int id)
{
    switch (id) {
    case IDOK:
        // A disabled OK can still be sent from outside; without a VM
        // library there is nothing to confirm.
        if (!vmLibraryPath_.empty()) {
            EndDialog(window_, IDOK);
        }
        return true;
    case IDCANCEL:
        EndDialog(window_, IDCANCEL);
        return true;
    case kBrowseButton:
        browse();
        return true;
    default:
        return false;
    }
}

void MissingRuntimeDialog::browse()
{
    OleApartment apartment;
    const std::string title = loadMessage(msgBrowseForJreTitle);
    BROWSEINFOA info{};
    info.hwndOwner = window_;
    info.pidlRoot = nullptr;
    info.pszDisplayName = nullptr;
    info.lpszTitle = title.c_str();
    info.ulFlags = kBrowseFlags;
    ShellItemList chosen(SHBrowseForFolderA(&info));
    if (chosen.get() == nullptr) {
        return;
    }
    char path[MAX_PATH];
    // A folder without a file-system path counts as a cancelled browse.
    if (!SHGetPathFromIDListA(chosen.get(), path)) {
        return;
    }
    takeChosenFolder(path);
}

void MissingRuntimeDialog::takeChosenFolder(const std::string& folder)
{
    SetDlgItemTextA(window_, kFolderEdit, folder.c_str());
    jrePath_ = asJavaHome(folder);
    // An empty folder would probe the working folder: nothing was chosen.
    vmLibraryPath_ = jrePath_.empty() ? std::string() : probeJavaHome(jrePath_, jvmType_);
    EnableWindow(GetDlgItem(window_, IDOK), vmLibraryPath_.empty() ? FALSE : TRUE);
}

namespace {

// A dialog on a window station that no user sees (a service's, started by
// the control manager) would wait until the manager gives up on the start.
// Where the station cannot be asked, the dialog is shown as before.
bool userCanSeeWindows()
{
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    if (station == nullptr || !GetUserObjectInformationA(station, UOI_FLAGS, &flags, sizeof flags, nullptr)) {
        return true;
    }
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace

bool askUserForRuntime(const std::string& message, int jvmType, RuntimeChoice& choice)
{
    if (!userCanSeeWindows()) {
        return false;
    }
    MissingRuntimeDialog dialog(message, jvmType);
    if (dialog.showModal(GetActiveWindow()) != IDOK) {
        return false;
    }
    choice.jrePath = dialog.jrePath();
    choice.vmLibraryPath = dialog.vmLibraryPath();
    return true;
}
