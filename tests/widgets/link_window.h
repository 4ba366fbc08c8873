// A real top-level window holding one control, for the hyperlink tests: it
// paints its statics on white, answers WM_GETFONT with a font of its own,
// and pumps its messages on demand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

class LinkWindow {
public:
    static constexpr int kControlId = 205;
    static constexpr COLORREF kBackground = RGB(255, 255, 255);
    // What a captured pixel holds when nothing painted it.
    static constexpr COLORREF kUnpainted = RGB(1, 2, 3);

    // A static control with `style` (beyond child and visible) and `text`,
    // `width` by `height` pixels at the window's top left corner.
    LinkWindow(DWORD style, const char* text, int width = 300, int height = 40);
    // A control of window class `className` in place of the static.
    LinkWindow(const char* className, DWORD style, const char* text, int width = 300, int height = 40);
    ~LinkWindow();
    LinkWindow(const LinkWindow&) = delete;
    LinkWindow& operator=(const LinkWindow&) = delete;

    HWND parent() const { return parent_; }
    HWND control() const { return control_; }
    // The font the parent gives its controls.
    HFONT font() const { return font_; }

    // Shows the window in front and handles what it has been sent.
    void show();
    // Handles every message waiting for this thread.
    static void pump();
    // Handles this thread's messages until `done` holds; false when it does
    // not within half a minute.
    static bool pumpUntil(const std::function<bool()>& done);
    // Destroys the window now (the object's end does nothing more).
    void destroy();

    // The control's client area as WM_PRINTCLIENT draws it, one colour per
    // pixel, row by row.
    std::vector<COLORREF> printed() const;
    // The control's client area as it is on the screen.
    std::vector<COLORREF> onScreen() const;
    int width() const;
    int height() const;

private:
    HWND parent_ = nullptr;
    HWND control_ = nullptr;
    HFONT font_ = nullptr;
};

// Whether `colour` is among `pixels`.
bool hasColour(const std::vector<COLORREF>& pixels, COLORREF colour);
