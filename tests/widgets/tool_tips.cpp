#include "tool_tips.h"

int toolCount(HWND toolTip)
{
    return static_cast<int>(SendMessageA(toolTip, TTM_GETTOOLCOUNT, 0, 0));
}

bool toolAt(HWND toolTip, int index, TOOLINFOA& tool, std::string& text)
{
    tool = TOOLINFOA{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    if (!SendMessageA(toolTip, TTM_ENUMTOOLSA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tool))) {
        return false;
    }
    char buffer[512] = {};
    TOOLINFOA query = tool;
    query.lpszText = buffer;
    SendMessageA(toolTip, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&query));
    text = buffer;
    return true;
}
