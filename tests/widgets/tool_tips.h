// Reading back what a tooltip window holds.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

#include <commctrl.h>

int toolCount(HWND toolTip);
// Tool `index` of `toolTip`, its text in `text`; false when there is none.
bool toolAt(HWND toolTip, int index, TOOLINFOA& tool, std::string& text);
