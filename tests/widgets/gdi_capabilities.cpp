#include "gdi_capabilities.h"

#include "platform/win32/windows_api.h"

namespace gdi {

bool measuresText()
{
    HDC screen = GetDC(nullptr);
    SIZE size{};
    BOOL measured = GetTextExtentPoint32A(screen, "link", 4, &size);
    ReleaseDC(nullptr, screen);
    return measured && size.cx > 0 && size.cy > 0;
}

bool readsPixels()
{
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 1, 1);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, RGB(255, 255, 255));
    bool white = GetPixel(memory, 0, 0) == RGB(255, 255, 255);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return white;
}

bool loadsSystemCursors()
{
    return LoadCursorA(nullptr, IDC_ARROW) != nullptr;
}

}  // namespace gdi
