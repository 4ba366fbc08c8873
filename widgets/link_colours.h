// The colours of a link as the user's browser settings give them: strings
// such as "0,0,255" under the current user's Internet Explorer settings.
// Windows build only.
#pragma once

#include "platform/win32/windows_api.h"
#include "widgets/colour_string.h"

namespace widgets {

// The buffer a colour value is read into, its terminating NUL included: a
// value of more than eleven characters is not a colour.
constexpr DWORD kColourValueBufferSize = 12;

// Whether a value read into the colour buffer may be parsed: the read
// succeeded (`queryResult` is what the registry answered), it is a string
// (plain or expandable, never expanded), it is not empty and its last stored
// byte is its terminator. `size` is the number of bytes stored in `data`.
bool isUsableColourValue(LONG queryResult, DWORD type, const char* data, DWORD size);

// Replaces `linkColor` and `visitedColor` with the user's "Anchor Color"
// and "Anchor Color Visited", each only when it is present and valid.
void readLinkColours(COLORREF& linkColor, COLORREF& visitedColor);

}  // namespace widgets
