#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "anchor_colour_values.h"
#include "link_window.h"
#include "navigation_record.h"

namespace {

constexpr WORD kLinkId = 205;

// A dialog template in memory: a dialog font, a default OK button and a
// static text, as the missing-runtime dialog has them.
class DialogTemplate {
public:
    DialogTemplate()
    {
        DLGTEMPLATE dialog{};
        dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
        dialog.cdit = 2;
        dialog.cx = 200;
        dialog.cy = 60;
        append(&dialog, sizeof dialog);
        appendWords({0, 0, 0});  // no menu, the dialog class, no title
        appendWords({8});
        append(L"MS Shell Dlg", sizeof L"MS Shell Dlg");
        addItem(IDOK, 0x0080, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 40, 50, 14, L"OK");
        addItem(kLinkId, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 100, 10, L"link");
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
    void append(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + size);
    }

    void appendWords(std::initializer_list<WORD> words)
    {
        for (WORD word : words) {
            append(&word, sizeof word);
        }
    }

    void addItem(WORD id, WORD classAtom, DWORD style, short x, short y, short cx, short cy, const wchar_t* text)
    {
        while (bytes_.size() % 4 != 0) {
            bytes_.push_back(0);
        }
        DLGITEMTEMPLATE item{};
        item.style = style;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        append(&item, sizeof item);
        appendWords({0xFFFF, classAtom});
        append(text, (std::wcslen(text) + 1) * sizeof(wchar_t));
        appendWords({0});  // no creation data
    }

    std::vector<unsigned char> bytes_;
};

struct DialogState {
    HyperlinkControl* link;
    std::vector<WORD> commands;
};

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        reinterpret_cast<DialogState*>(lParam)->link->attach(GetDlgItem(dialog, kLinkId));
        return TRUE;
    case WM_COMMAND:
        state->commands.push_back(LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

// Posts a key press to `window` and lets the dialog manager handle it, as
// a dialog's message loop does.
void pressKey(HWND dialog, HWND window, WPARAM key, UINT scanCode)
{
    PostMessageA(window, WM_KEYDOWN, key, 1 | (scanCode << 16));
    PostMessageA(window, WM_KEYUP, key, 1 | (scanCode << 16) | (3u << 30));
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

class LinkInDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(colours_.ready());
        dialog_ = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), template_.get(), nullptr, dialogProcedure,
                                             reinterpret_cast<LPARAM>(&state_));
        ASSERT_NE(dialog_, nullptr);
        ASSERT_EQ(link_.window(), GetDlgItem(dialog_, kLinkId));
        link_.setUrl(NavigationRecord::recorderPath().c_str());
        SetForegroundWindow(dialog_);
        LinkWindow::pump();
    }

    void TearDown() override
    {
        if (dialog_ != nullptr) {
            DestroyWindow(dialog_);
        }
    }

    AnchorColourValues colours_;
    NavigationRecord record_;
    DialogTemplate template_;
    HyperlinkControl link_;
    DialogState state_{&link_, {}};
    HWND dialog_ = nullptr;
};

TEST_F(LinkInDialog, TakesTheDialogsFont)
{
    HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageA(dialog_, WM_GETFONT, 0, 0));
    ASSERT_NE(dialogFont, nullptr);
    EXPECT_EQ(link_.normalFont(), dialogFont);
    EXPECT_NE(link_.linkFont(), nullptr);
}

// The link asks the dialog manager for characters only, so Enter stays the
// dialog's: it presses the default button, and Space opens the link.
TEST_F(LinkInDialog, SpaceOpensTheLinkWhileEnterPressesTheDefaultButton)
{
    HWND control = link_.window();
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);

    pressKey(dialog_, control, VK_RETURN, 0x1C);
    EXPECT_FALSE(link_.visited());
    ASSERT_EQ(state_.commands.size(), 1u);
    EXPECT_EQ(state_.commands[0], IDOK);

    pressKey(dialog_, control, VK_SPACE, 0x39);
    EXPECT_TRUE(link_.opening());
    EXPECT_TRUE(record_.waitForRecord());
    ASSERT_TRUE(LinkWindow::pumpUntil([this] { return !link_.opening(); }));
    EXPECT_TRUE(link_.visited());
    EXPECT_EQ(state_.commands.size(), 1u);
}

}  // namespace
