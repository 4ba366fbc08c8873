#include "spy_control.h"

#include <algorithm>

namespace spy {

namespace {

// Messages that window creation, text and destruction need answered as
// usual; the spy answers every other one itself.
bool needsDefaultAnswer(UINT message)
{
    switch (message) {
    case WM_NCCREATE:
    case WM_CREATE:
    case WM_NCCALCSIZE:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW:
    case WM_NCPAINT:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received().push_back(message);
    if (needsDefaultAnswer(message)) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return kAnswer;
}

}  // namespace

void registerClass()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    registered = true;
}

std::vector<UINT>& received()
{
    static std::vector<UINT> messages;
    return messages;
}

bool receivedMessage(UINT message)
{
    const std::vector<UINT>& messages = received();
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

WNDPROC spyProcedure()
{
    return procedure;
}

}  // namespace spy
