#include "widgets/hyperlink_control.h"

#include <string>
#include <vector>

#include <commctrl.h>

#include "platform/text_conversion.h"
#include "widgets/hand_cursor.h"
#include "widgets/link_alignment.h"
#include "widgets/link_colours.h"

namespace {

// The link's place in the control's chain of subclasses; the object itself
// travels as the subclass's reference data.
constexpr UINT_PTR kSubclassId = 1;

constexpr UINT_PTR kToolId = 1;
// Mouse messages, from the move to the wheel, are copied to the tooltip,
// which decides from them when to show itself.
constexpr UINT kFirstRelayedMessage = WM_MOUSEFIRST;
constexpr UINT kLastRelayedMessage = 0x20A;

// What the opening thread posts back when the shell is done: a message of
// the link's own, which the control's classes do not know.
UINT openedMessage()
{
    static const UINT message = RegisterWindowMessageW(L"tarn.HyperlinkControl.opened");
    return message;
}

// Static types that draw no text of their own: icon, rectangles and frames,
// owner-drawn, bitmap, enhanced metafile.
bool drawsNoText(LONG_PTR style)
{
    LONG_PTR type = style & 0xFF;
    return (type >= 3 && type <= 9) || (type >= 13 && type <= 15);
}

std::wstring wide(const std::string& text)
{
    const std::u16string converted = platform::utf16FromNarrow(text);
    return std::wstring(converted.begin(), converted.end());
}

POINT pointOf(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The window's device context for measuring, released with the object.
class WindowDeviceContext {
public:
    explicit WindowDeviceContext(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDeviceContext()
    {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    WindowDeviceContext(const WindowDeviceContext&) = delete;
    WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// One WM_PAINT's BeginPaint and EndPaint.
class PaintSession {
public:
    explicit PaintSession(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintSession() { EndPaint(window_, &paint_); }
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// Selects a GDI object into a device context and puts the previous one
// back with the object.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr)
    {
    }
    ~SelectedObject()
    {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
        }
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace

HyperlinkControl::HyperlinkControl() = default;

HyperlinkControl::~HyperlinkControl()
{
    // The dialog's window normally goes first and lets go of the object on
    // its last message; should the object go first, only its own subclass
    // leaves the chain, so subclasses layered before or after it stay.
    if (window_ != nullptr && IsWindow(window_)) {
        if (toolTip_ != nullptr) {
            DestroyWindow(toolTip_);
        }
        RemoveWindowSubclass(window_, &HyperlinkControl::procedure, kSubclassId);
    }
    // A font that was not made here is its maker's to delete.
    if (!ownsLinkFont_) {
        static_cast<void>(linkFont_.release());
    }
}

bool HyperlinkControl::attach(HWND window)
{
    if (window == nullptr || window_ != nullptr) {
        return false;
    }
    if (!SetWindowSubclass(window, &HyperlinkControl::procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    window_ = window;
    initialize();
    return true;
}

void HyperlinkControl::initialize()
{
    if (window_ == nullptr) {
        return;
    }
    // Room for "static" and one more character: a longer name is cut there
    // and so never matches.
    wchar_t className[8] = {};
    GetClassNameW(window_, className, static_cast<int>(sizeof className / sizeof className[0]));
    if (lstrcmpiW(className, L"static") == 0) {
        // A static control gets mouse input only with SS_NOTIFY.
        LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
        SetWindowLongPtrW(window_, GWL_STYLE, style | SS_NOTIFY);
        if (drawsNoText(style)) {
            paintLabel_ = false;
        }
    }
    // As large as the system's own cursors, which grow with the screen's DPI.
    handCursor_ = widgets::createHandCursor(widgets::systemCursorSize());
    if (paintLabel_) {
        createFonts();
    }
    createToolTip();
    if (!label_) {
        takeWindowText();
    }
    calcLinkRect();
    if (url_) {
        registerWithToolTip();
    } else if (label_) {
        setUrl(label_->c_str());
    }
    if (paintLabel_) {
        widgets::readLinkColours(linkColor_, visitedColor_);
    }
}

void HyperlinkControl::createFonts()
{
    HWND parent = GetParent(window_);
    HFONT font = parent != nullptr ? reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)) : nullptr;
    if (font == nullptr) {
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    }
    normalFont_ = font;
    underline(normalFont_);
}

void HyperlinkControl::underline(HFONT font)
{
    LOGFONTW logical{};
    HFONT underlined = nullptr;
    if (font != nullptr && GetObjectW(font, sizeof logical, &logical) != 0) {
        logical.lfUnderline = TRUE;
        underlined = CreateFontIndirectW(&logical);
    }
    // A font that was not made here is its maker's to delete.
    if (!ownsLinkFont_) {
        static_cast<void>(linkFont_.release());
    }
    linkFont_.reset(underlined);
    ownsLinkFont_ = underlined != nullptr;
}

void HyperlinkControl::takeWindowText()
{
    int length = GetWindowTextLengthW(window_);
    std::vector<wchar_t> text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    int copied = GetWindowTextW(window_, text.data(), static_cast<int>(text.size()));
    // An empty text is no label: the address is shown instead.
    if (copied > 0) {
        label_ = platform::narrowFromUtf16(std::u16string(text.begin(), text.begin() + copied));
    } else {
        label_.reset();
    }
}

void HyperlinkControl::createToolTip()
{
    // The tooltip class exists once the common controls have registered it.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    if (toolTip_ != nullptr) {
        DestroyWindow(toolTip_);
    }
    toolTip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void HyperlinkControl::registerWithToolTip()
{
    SendMessageW(toolTip_, TTM_ACTIVATE, TRUE, 0);
    // The tooltip keeps a copy of the text.
    std::wstring text = wide(*url_);
    TOOLINFOW tool{};
    // The size every version of the common controls accepts.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = 0;
    tool.hwnd = window_;
    tool.uId = kToolId;
    tool.rect = linkRect_;
    tool.hinst = GetModuleHandleW(nullptr);
    tool.lpszText = text.data();
    // A new address replaces the old one: one tool per link.
    SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void HyperlinkControl::placeText()
{
    calcLinkRect();
    // The tooltip shows only while the mouse is over its tool's rectangle,
    // which therefore moves with the text.
    if (toolTip_ == nullptr || !url_ || window_ == nullptr) {
        return;
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window_;
    tool.uId = kToolId;
    tool.rect = linkRect_;
    SendMessageW(toolTip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

const char* HyperlinkControl::shownText() const
{
    if (label_) {
        return label_->c_str();
    }
    return url_ ? url_->c_str() : nullptr;
}

bool HyperlinkControl::calcLinkRect()
{
    if (window_ == nullptr || !IsWindow(window_)) {
        return false;
    }
    const char* text = shownText();
    if (text == nullptr) {
        return false;
    }
    RECT client{};
    GetClientRect(window_, &client);
    linkRect_ = client;
    if (paintLabel_) {
        WindowDeviceContext dc(window_);
        if (dc.get() != nullptr) {
            SelectedObject font(dc.get(), linkFont_.get());
            LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
            const std::wstring shown = wide(text);
            DrawTextW(dc.get(), shown.c_str(), -1, &linkRect_,
                      DT_CALCRECT | DT_WORDBREAK | widgets::linkTextAlignment(style));
            OffsetRect(&linkRect_, widgets::linkRectShift(style, client.right, linkRect_.right), 0);
        }
    }
    return true;
}

void HyperlinkControl::setLabel(const char* label)
{
    if (window_ != nullptr) {
        // The window's new text becomes the label (WM_SETTEXT).
        SetWindowTextW(window_, wide(label != nullptr ? label : "").c_str());
        return;
    }
    if (label != nullptr && *label != '\0') {
        label_ = label;
    } else {
        label_.reset();
    }
}

void HyperlinkControl::setUrl(const char* url)
{
    if (url != nullptr) {
        url_ = url;
    } else {
        url_.reset();
    }
    if (!label_) {
        calcLinkRect();
    }
    if (toolTip_ != nullptr && url_) {
        registerWithToolTip();
    }
}

bool HyperlinkControl::navigate()
{
    // One open at a time: a second click while the browser starts adds no
    // second browser.
    if (!url_ || window_ == nullptr || opening_ || openedMessage() == 0) {
        return false;
    }
    opening_ = widgets::openInBackground(window_, openedMessage(), url_->c_str(), opener_);
    return opening_;
}

void HyperlinkControl::opened(bool success)
{
    opening_ = false;
    if (success) {
        visited_ = true;
        invalidate();
    }
}

void HyperlinkControl::invalidate()
{
    if (window_ != nullptr) {
        InvalidateRect(window_, nullptr, TRUE);
    }
}

bool HyperlinkControl::isOnLink(POINT point) const
{
    return PtInRect(&linkRect_, point) != FALSE;
}

void HyperlinkControl::paint(HDC dc)
{
    RECT client{};
    GetClientRect(window_, &client);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window_), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window_)));
    if (brush != nullptr) {
        FillRect(dc, &client, brush);
    }
    SetBkMode(dc, TRANSPARENT);
    COLORREF colour = !IsWindowEnabled(window_) ? GetSysColor(COLOR_GRAYTEXT)
                      : visited_                ? visitedColor_
                                                : linkColor_;
    COLORREF previousColour = SetTextColor(dc, colour);
    {
        SelectedObject font(dc, linkFont_ ? linkFont_.get() : normalFont_);
        if (const char* text = shownText()) {
            RECT area = linkRect_;
            UINT alignment = widgets::linkTextAlignment(GetWindowLongPtrW(window_, GWL_STYLE));
            const std::wstring shown = wide(text);
            DrawTextW(dc, shown.c_str(), -1, &area, DT_WORDBREAK | alignment);
        }
        if (GetFocus() == window_) {
            DrawFocusRect(dc, &linkRect_);
        }
    }
    SetTextColor(dc, previousColour);
}

void HyperlinkControl::paintMessage(UINT message, WPARAM wParam)
{
    if (wParam != 0) {
        paint(reinterpret_cast<HDC>(wParam));
    } else if (message == WM_PAINT) {
        PaintSession session(window_);
        paint(session.get());
    }
}

LRESULT HyperlinkControl::passOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT HyperlinkControl::detach(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = window_;
    RemoveWindowSubclass(window, &HyperlinkControl::procedure, kSubclassId);
    window_ = nullptr;
    // An open under way can no longer report back.
    opening_ = false;
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK HyperlinkControl::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR object)
{
    auto* control = reinterpret_cast<HyperlinkControl*>(object);
    if (control == nullptr || control->window_ != window) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return control->handle(message, wParam, lParam);
}

LRESULT HyperlinkControl::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == openedMessage() && message != 0) {
        opened(wParam != 0);
        return 0;
    }
    switch (message) {
    case WM_DESTROY:
        if (toolTip_ != nullptr) {
            DestroyWindow(toolTip_);
            toolTip_ = nullptr;
        }
        return passOn(message, wParam, lParam);
    case WM_NCDESTROY:
        return detach(message, wParam, lParam);
    default:
        break;
    }

    if (message >= kFirstRelayedMessage && message <= kLastRelayedMessage && toolTip_ != nullptr) {
        MSG relayed{window_, message, wParam, lParam, 0, POINT{0, 0}};
        SendMessageW(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }

    switch (message) {
    case WM_ERASEBKGND:
        // Painting fills the background itself.
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (!paintLabel_) {
            return passOn(message, wParam, lParam);
        }
        paintMessage(message, wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus rectangle is drawn or taken away.
        invalidate();
        return paintLabel_ ? 0 : passOn(message, wParam, lParam);
    case WM_MOUSEMOVE:
        if (url_ && isOnLink(pointOf(lParam))) {
            SetCursor(handCursor_.get());
            return 0;
        }
        return passOn(message, wParam, lParam);
    case WM_MOUSELEAVE:
        return 0;
    case WM_LBUTTONDOWN:
        if (isOnLink(pointOf(lParam))) {
            SetFocus(window_);
            SetCapture(window_);
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window_) {
            ReleaseCapture();
            if (isOnLink(pointOf(lParam))) {
                navigate();
            }
        }
        return 0;
    case WM_CHAR:
        if (wParam == '\r' || wParam == ' ') {
            navigate();
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS;
    case WM_SETCURSOR: {
        POINT cursor{};
        if (url_ && GetCursorPos(&cursor) && ScreenToClient(window_, &cursor) && isOnLink(cursor)) {
            return 1;
        }
        return passOn(message, wParam, lParam);
    }
    case WM_ENABLE:
        invalidate();
        UpdateWindow(window_);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(normalFont_);
    case WM_SETFONT:
        // The link is drawn and measured in an underlined copy of the new
        // font (no font: the system's, as a static draws then).
        normalFont_ = reinterpret_cast<HFONT>(wParam);
        if (paintLabel_) {
            underline(normalFont_ != nullptr ? normalFont_ : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
        }
        placeText();
        if (lParam != 0) {
            invalidate();
            UpdateWindow(window_);
        }
        return 0;
    case WM_SETTEXT: {
        LRESULT result = passOn(message, wParam, lParam);
        if (result != FALSE) {
            takeWindowText();
            placeText();
            // A shown static control draws its new text itself, in its own
            // colours; the link's painting has to follow.
            invalidate();
        }
        return result;
    }
    case WM_UPDATEUISTATE:
        return 0;
    case WM_SIZE:
        placeText();
        invalidate();
        return 0;
    default:
        return passOn(message, wParam, lParam);
    }
}
