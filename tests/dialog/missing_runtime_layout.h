// What the missing-runtime dialog (template 201) must look like: its frame
// and its controls in template order, in dialog units, and a way to turn
// dialog units into the pixels of this machine.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/windows_api.h"
#include "resources/download_address.h"

namespace dialog_test {

// False where the system under test cannot draw (see dialog.cmake): the
// checks of icons and text widths are left out there.
constexpr bool kSystemDraws = TARN_TEST_SYSTEM_DRAWS != 0;

constexpr const char* kCaption = "JRE Not Found";
// Popup, caption, system menu, modal frame, set font, fixed system.
constexpr DWORD kDialogStyle = 0x80C800C8;
constexpr int kDialogWidth = 219;
constexpr int kDialogHeight = 145;
constexpr int kFontPoints = 8;
constexpr const wchar_t* kFontFace = L"MS Shell Dlg";

constexpr int kFolderEdit = 201;
constexpr int kBrowseButton = 202;
constexpr int kMessageText = 203;
constexpr int kErrorIcon = 204;
constexpr int kDownloadLink = 205;

struct ControlLayout {
    int id;
    const char* className;
    const char* text;  // as the template holds it
    RECT units;        // left, top, right, bottom in dialog units
    DWORD style;       // child and visible included
};

inline RECT unitsAt(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

inline const std::vector<ControlLayout>& missingRuntimeControls()
{
    constexpr DWORD childVisible = WS_CHILD | WS_VISIBLE;
    static const std::vector<ControlLayout> controls = {
        {IDOK, "Button", "OK", unitsAt(107, 122, 50, 14), childVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", unitsAt(161, 122, 50, 14), childVisible | WS_TABSTOP},
        {kFolderEdit, "Edit", "", unitsAt(60, 89, 94, 14),
         childVisible | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL},
        {-1, "Static", "JRE Path:", unitsAt(12, 92, 45, 8), childVisible | WS_GROUP | SS_LEFT},
        {kBrowseButton, "Button", "Browse...", unitsAt(157, 89, 50, 14), childVisible | WS_TABSTOP},
        {-1, "Button", "Missing JRE", unitsAt(8, 11, 203, 103), childVisible | BS_GROUPBOX},
        {kMessageText, "Static", "", unitsAt(44, 24, 147, 25), childVisible | WS_GROUP | SS_LEFT},
        {kDownloadLink, "Static", TARN_DOWNLOAD_ADDRESS, unitsAt(44, 55, 75, 8), childVisible | WS_GROUP | SS_LEFT},
        {kErrorIcon, "Static", "", unitsAt(16, 26, 21, 20), childVisible | SS_ICON},
        {206, "Static", "If you have a JRE installed you can browse for it below:", unitsAt(12, 73, 195, 8),
         childVisible | WS_GROUP | SS_LEFT},
    };
    return controls;
}

// A hidden, empty dialog with the same style and font as template 201, so
// that its dialog units are the ones the launcher's dialog uses here. The
// units of another process's dialog cannot be asked for directly.
class DialogUnits {
public:
    DialogUnits();
    ~DialogUnits();
    DialogUnits(const DialogUnits&) = delete;
    DialogUnits& operator=(const DialogUnits&) = delete;

    bool ready() const { return window_ != nullptr; }
    // Where the dialog manager puts a control of `units`: it maps the
    // position and the size each on its own, so the far edges are not
    // simply the mapped far edges.
    RECT pixels(const RECT& units) const;
    // The text's width in pixels, drawn in the dialog's font.
    int textWidth(const std::string& text) const;

private:
    HWND window_ = nullptr;
};

}  // namespace dialog_test
