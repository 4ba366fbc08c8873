// Owners for the user-interface handles the widgets create: fonts and
// cursors. Windows build only.
#pragma once

#include "platform/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace widgets {

struct FontTraits {
    using Handle = HFONT;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { DeleteObject(handle); }
};

struct CursorTraits {
    using Handle = HCURSOR;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { DestroyCursor(handle); }
};

using ScopedFont = platform::ScopedHandle<FontTraits>;
using ScopedCursor = platform::ScopedHandle<CursorTraits>;

}  // namespace widgets
