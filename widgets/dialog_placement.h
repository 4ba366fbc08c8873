// Where the launcher's dialogs open: centred over their owner, or over the
// work area when they have none. Windows build only.
#pragma once

#include "platform/win32/windows_api.h"

namespace widgets {

// Over an owner the user can see, otherwise over the work area; never
// beyond the work area.
void centreDialog(HWND dialog);

}  // namespace widgets
