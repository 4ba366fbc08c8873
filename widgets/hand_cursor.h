// The pointing hand shown over a link: made here from two masks, so that it
// looks the same on every system and needs no resource. Windows build only.
#pragma once

#include "widgets/gdi_handles.h"

namespace widgets {

// The size of the system's own cursors, in pixels: 32 at 96 DPI, larger on
// screens with more dots per inch, where the system's arrow grows with them.
int systemCursorSize();

// A `size` by `size` monochrome cursor of this program's module: the hand,
// drawn on 32 by 32 pixels, scaled to `size` (32 when it is less than 1),
// with its hot spot at the fingertip, (5, 0) at 32 pixels. Empty when the
// system cannot make it.
ScopedCursor createHandCursor(int size);

}  // namespace widgets
