// Turns a static text control into a hyperlink: link colours and an
// underlined font, a pointing hand over the text, a tooltip with the
// address, and a click (or Enter or Space) that opens the address with the
// shell's "open" verb. Windows build only.
#pragma once

#include <cstdint>

#include "platform/win32/windows_api.h"

class HyperlinkControl {
public:
    HyperlinkControl();
    ~HyperlinkControl();
    HyperlinkControl(const HyperlinkControl&) = delete;
    HyperlinkControl& operator=(const HyperlinkControl&) = delete;

    // Replaces the control's window procedure (keeping the previous one) and
    // runs `initialize`. False when the procedure cannot be replaced; the
    // control then stays an ordinary static text.
    bool attach(HWND window);
    void initialize();
    // Recomputes the rectangle of the text; false when the window is gone or
    // there is neither label nor address.
    bool calcLinkRect();
    void setLabel(const char* label);
    void setUrl(const char* url);
    // Opens the address; true (and the link visited) on success.
    bool navigate();

    // What a test of the control reads back.
    const RECT& linkRect() const { return linkRect_; }
    COLORREF linkColor() const { return linkColor_; }
    COLORREF visitedColor() const { return visitedColor_; }
    bool visited() const { return visited_; }

private:
    // (members as the implementation needs them)
    RECT linkRect_{};
    COLORREF linkColor_ = RGB(0, 0, 255);
    COLORREF visitedColor_ = RGB(128, 0, 128);
    bool visited_ = false;
};
