// Where a link's text goes across its control: the static control's own
// alignment style, applied to the measured text. Windows build only.
#pragma once

#include "platform/win32/windows_api.h"

namespace widgets {

// The DrawText alignment flag for a static control of `style`: DT_CENTER
// when it has SS_CENTER, else DT_RIGHT when it has SS_RIGHT, else none.
UINT linkTextAlignment(LONG_PTR style);

// How far to move the measured text right so that it sits as the style
// says: half the room left of it when centred (truncated toward zero), all
// of it when right-aligned, nothing when left-aligned. DrawText measures
// from the left edge whatever the alignment, hence the move.
LONG linkRectShift(LONG_PTR style, LONG clientRight, LONG measuredRight);

}  // namespace widgets
