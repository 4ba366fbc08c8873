#include "discovery/missing_runtime_dialog.h"

#include <shlobj.h>

#include <string>
#include <string_view>
#include <utility>

#include "base/messages.h"
#include "discovery/java_home.h"
#include "discovery/runtime_question.h"
#include "platform/message_box.h"
#include "platform/text_conversion.h"
#include "widgets/dialog_placement.h"

namespace {

constexpr int kDialogTemplate = 201;
constexpr int kFolderEdit = 201;
constexpr int kBrowseButton = 202;
constexpr int kMessageText = 203;
constexpr int kErrorIcon = 204;
constexpr int kDownloadLink = 205;
// IDI_ERROR, which the headers spell for the ANSI functions only.
constexpr WORD kSystemErrorIcon = 32513;

// Only file-system folders, the resizable browser, no "Make New Folder".
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;

// The dialog is shown without an initialisation parameter, so its object
// reaches WM_INITDIALOG through here. One dialog at a time, on the main
// thread; later messages find it in DWLP_USER.
MissingRuntimeDialog* dialogBeingShown = nullptr;

std::wstring wide(const std::string& text)
{
    const std::u16string converted = platform::utf16FromNarrow(text);
    return std::wstring(converted.begin(), converted.end());
}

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

}  // namespace

MissingRuntimeDialog::MissingRuntimeDialog(std::string message, int jvmType)
    : jvmType_(jvmType), message_(std::move(message))
{
}

int MissingRuntimeDialog::showModal(HWND owner)
{
    dialogBeingShown = this;
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialogTemplate), owner,
                                           dialogProcedure, 0);
    dialogBeingShown = nullptr;
    window_ = nullptr;
    return static_cast<int>(result);
}

INT_PTR CALLBACK MissingRuntimeDialog::dialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        MissingRuntimeDialog* dialog = dialogBeingShown;
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
        dialog->window_ = window;
        dialog->initialize();
        // The dialog manager leaves the keyboard focus alone.
        return FALSE;
    }
    auto* dialog = reinterpret_cast<MissingRuntimeDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr || message != WM_COMMAND) {
        return FALSE;
    }
    return dialog->command(LOWORD(wParam)) ? TRUE : FALSE;
}

void MissingRuntimeDialog::initialize()
{
    downloadLink_.attach(GetDlgItem(window_, kDownloadLink));
    SetDlgItemTextW(window_, kMessageText, wide(message_).c_str());
    SendDlgItemMessageW(window_, kErrorIcon, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(kSystemErrorIcon))), 0);
    EnableWindow(GetDlgItem(window_, IDOK), FALSE);
    widgets::centreDialog(window_);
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
    const std::wstring title = wide(loadMessage(msgBrowseForJreTitle));
    BROWSEINFOW info{};
    info.hwndOwner = window_;
    info.pidlRoot = nullptr;
    info.pszDisplayName = nullptr;
    info.lpszTitle = title.c_str();
    info.ulFlags = kBrowseFlags;
    ShellItemList chosen(SHBrowseForFolderW(&info));
    if (chosen.get() == nullptr) {
        return;
    }
    wchar_t path[MAX_PATH];
    // A folder without a file-system path counts as a cancelled browse.
    if (!SHGetPathFromIDListW(chosen.get(), path)) {
        return;
    }
    const std::wstring_view chosenPath(path);
    takeChosenFolder(platform::narrowFromUtf16(std::u16string(chosenPath.begin(), chosenPath.end())));
}

void MissingRuntimeDialog::takeChosenFolder(const std::string& folder)
{
    SetDlgItemTextW(window_, kFolderEdit, wide(folder).c_str());
    jrePath_ = asJavaHome(folder);
    // An empty folder would probe the working folder: nothing was chosen.
    vmLibraryPath_ = jrePath_.empty() ? std::string() : probeJavaHome(jrePath_, jvmType_);
    EnableWindow(GetDlgItem(window_, IDOK), vmLibraryPath_.empty() ? FALSE : TRUE);
}

bool askUserForRuntime(const std::string& message, int jvmType, RuntimeChoice& choice)
{
    if (!platform::userCanSeeWindows()) {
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
