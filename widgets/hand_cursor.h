// The pointing hand shown over a link: made here from two masks, so that it
// looks the same on every system and needs no resource. Windows build only.
#pragma once

#include "widgets/gdi_handles.h"

namespace widgets {

// A 32 by 32 monochrome cursor of this program's module with its hot spot
// at the fingertip, (5, 0). Empty when the system cannot make it.
ScopedCursor createHandCursor();

}  // namespace widgets
