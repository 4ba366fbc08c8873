// The dialog that asks for a Java runtime when none was found: it says which
// runtime is needed, links to the download site, and lets the user browse
// for the folder of an installed runtime. Windows build only.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"
#include "widgets/hyperlink_control.h"

class MissingRuntimeDialog {
public:
    MissingRuntimeDialog(std::string message, int jvmType);
    MissingRuntimeDialog(const MissingRuntimeDialog&) = delete;
    MissingRuntimeDialog& operator=(const MissingRuntimeDialog&) = delete;

    // Shows the dialog (template 201 of the launcher's own module) and
    // returns its end code: 1 OK, 2 Cancel; anything else counts as Cancel.
    int showModal(HWND owner);

    // Takes a folder the user chose (UTF-8), as Browse does after the folder
    // browser: shows it in the edit control, probes it, and enables OK only
    // when it holds a VM library of the dialog's VM type. Needs the shown
    // dialog.
    void takeChosenFolder(const std::string& folder);

    HWND window() const { return window_; }
    const std::string& jrePath() const { return jrePath_; }
    const std::string& vmLibraryPath() const { return vmLibraryPath_; }

private:
    static INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void initialize();
    // True when the command was the dialog's to handle.
    bool command(int id);
    void browse();

    int jvmType_;
    std::string jrePath_;
    std::string vmLibraryPath_;
    std::string message_;
    HyperlinkControl downloadLink_;
    HWND window_ = nullptr;
};
