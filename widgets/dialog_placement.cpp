#include "widgets/dialog_placement.h"

namespace widgets {

namespace {

int width(const RECT& rect) { return rect.right - rect.left; }
int height(const RECT& rect) { return rect.bottom - rect.top; }

// The start of a span of `length` centred on [low, high), moved inside
// [areaLow, areaHigh); when it cannot fit, its start stays visible.
int centredInside(LONG low, LONG high, int length, LONG areaLow, LONG areaHigh)
{
    int start = low + (static_cast<int>(high - low) - length) / 2;
    if (start < areaLow) {
        start = areaLow;
    } else if (start + length > areaHigh) {
        start = areaHigh - length;
    }
    return start;
}

}  // namespace

void centreDialog(HWND dialog)
{
    RECT area;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    RECT around = area;
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &around);
    }
    RECT placed;
    GetWindowRect(dialog, &placed);
    const int left = centredInside(around.left, around.right, width(placed), area.left, area.right);
    const int top = centredInside(around.top, around.bottom, height(placed), area.top, area.bottom);
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace widgets
