// Turns a static text control into a hyperlink: link colours and an
// underlined font, a pointing hand over the text, a tooltip with the
// address, and a click (or Space) that opens the address with the shell's
// "open" verb, on a thread of its own so that the window goes on working
// while a browser starts. The control asks a dialog for characters only,
// so there Enter stays the dialog's and presses its default button;
// outside a dialog Enter opens the link as Space does. Windows build only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/windows_api.h"
#include "widgets/gdi_handles.h"
#include "widgets/link_opening.h"

class HyperlinkControl {
public:
    HyperlinkControl();
    ~HyperlinkControl();
    HyperlinkControl(const HyperlinkControl&) = delete;
    HyperlinkControl& operator=(const HyperlinkControl&) = delete;

    // Subclasses the control (SetWindowSubclass: subclasses made before or
    // after stay in the chain) and runs `initialize`. False when it cannot be
    // subclassed; the control then stays an ordinary static text. An object
    // handles one window: false also while it is attached to another.
    bool attach(HWND window);
    void initialize();
    // Recomputes the rectangle of the text; false when the window is gone or
    // there is neither label nor address.
    bool calcLinkRect();
    // The label is the control's window text: setting one sets the other,
    // and an empty text is no label.
    void setLabel(const char* label);
    void setUrl(const char* url);
    // Starts opening the address and returns at once: true when it started,
    // false without an address or a window, or while an open is under way.
    // Its outcome comes back as a message to the control; a successful one
    // makes the link visited and repaints it.
    bool navigate();
    // What opens the address: the shell's "open" by default; a test puts a
    // stand-in of its own here.
    void setOpener(widgets::LinkOpener opener) { opener_ = opener; }

    // What a test of the control reads back.
    const RECT& linkRect() const { return linkRect_; }
    COLORREF linkColor() const { return linkColor_; }
    COLORREF visitedColor() const { return visitedColor_; }
    bool visited() const { return visited_; }
    // An open has started and its outcome has not come back yet.
    bool opening() const { return opening_; }
    bool paintLabel() const { return paintLabel_; }
    HWND window() const { return window_; }
    HWND toolTip() const { return toolTip_; }
    HCURSOR handCursor() const { return handCursor_.get(); }
    HFONT linkFont() const { return linkFont_.get(); }
    HFONT normalFont() const { return normalFont_; }
    const std::optional<std::string>& label() const { return label_; }
    const std::optional<std::string>& url() const { return url_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                      DWORD_PTR object);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT detach(UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc);
    void paintMessage(UINT message, WPARAM wParam);
    void registerWithToolTip();
    void createFonts();
    // Makes `linkFont` an underlined copy of `font`, freeing the one before.
    void underline(HFONT font);
    // The label becomes the window's text.
    void takeWindowText();
    // Measures the text again and moves the tooltip's tool with it.
    void placeText();
    void createToolTip();
    void invalidate();
    // The outcome of the open that `navigate` started.
    void opened(bool success);
    bool isOnLink(POINT point) const;
    // The text that is painted and measured: the label, else the address.
    const char* shownText() const;

    HWND window_ = nullptr;
    std::optional<std::string> label_;
    std::optional<std::string> url_;
    widgets::ScopedCursor handCursor_;
    // Deleted here only when `ownsLinkFont_` says it was made here.
    widgets::ScopedFont linkFont_;
    HFONT normalFont_ = nullptr;
    RECT linkRect_{};
    HWND toolTip_ = nullptr;
    COLORREF linkColor_ = RGB(0, 0, 255);
    COLORREF visitedColor_ = RGB(128, 0, 128);
    bool paintLabel_ = true;
    bool visited_ = false;
    bool ownsLinkFont_ = false;
    bool opening_ = false;
    widgets::LinkOpener opener_ = &widgets::openWithShell;
};
