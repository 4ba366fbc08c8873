#include "link_window.h"

#include <algorithm>

namespace {

constexpr const char* kParentClass = "TarnLinkTestParent";

HFONT& parentFont()
{
    static HFONT font = nullptr;
    return font;
}

LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(parentFont());
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void registerParentClass()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = parentProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kParentClass;
    RegisterClassA(&windowClass);
    registered = true;
}

// A 32-bit top-down DIB section the size of the control, drawn into by
// `draw` and read back as COLORREFs.
template <typename Draw>
std::vector<COLORREF> capture(int width, int height, Draw draw)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all{0, 0, width, height};
    HBRUSH unpainted = CreateSolidBrush(LinkWindow::kUnpainted);
    FillRect(memory, &all, unpainted);
    DeleteObject(unpainted);
    draw(memory);
    GdiFlush();
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    const auto* row = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i) {
        DWORD bgr = row[i];
        pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

}  // namespace

LinkWindow::LinkWindow(DWORD style, const char* text, int width, int height)
    : LinkWindow("STATIC", style, text, width, height)
{
}

LinkWindow::LinkWindow(const char* className, DWORD style, const char* text, int width, int height)
{
    registerParentClass();
    if (parentFont() == nullptr) {
        parentFont() = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
    }
    font_ = parentFont();
    parent_ = CreateWindowExA(0, kParentClass, "tarn link test", WS_OVERLAPPED | WS_CAPTION, 0, 0, width + 40,
                              height + 80, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    control_ = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, width, height, parent_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlId)), GetModuleHandleA(nullptr),
                               nullptr);
}

LinkWindow::~LinkWindow()
{
    destroy();
}

void LinkWindow::destroy()
{
    if (parent_ != nullptr) {
        DestroyWindow(parent_);
        parent_ = nullptr;
        control_ = nullptr;
        pump();
    }
}

void LinkWindow::show()
{
    ShowWindow(parent_, SW_SHOW);
    SetForegroundWindow(parent_);
    UpdateWindow(parent_);
    pump();
}

void LinkWindow::pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool LinkWindow::pumpUntil(const std::function<bool()>& done)
{
    for (int waited = 0; waited < 30000; waited += 10) {
        pump();
        if (done()) {
            return true;
        }
        Sleep(10);
    }
    return false;
}

int LinkWindow::width() const
{
    RECT client{};
    GetClientRect(control_, &client);
    return client.right;
}

int LinkWindow::height() const
{
    RECT client{};
    GetClientRect(control_, &client);
    return client.bottom;
}

std::vector<COLORREF> LinkWindow::printed() const
{
    return capture(width(), height(), [this](HDC dc) {
        SendMessageA(control_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

std::vector<COLORREF> LinkWindow::onScreen() const
{
    return capture(width(), height(), [this](HDC dc) {
        HDC screen = GetDC(control_);
        BitBlt(dc, 0, 0, width(), height(), screen, 0, 0, SRCCOPY);
        ReleaseDC(control_, screen);
    });
}

bool hasColour(const std::vector<COLORREF>& pixels, COLORREF colour)
{
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}
