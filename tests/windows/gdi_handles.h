// Owners of the GDI and USER objects that the face probe makes: an icon, a
// bitmap and a memory device context, each released the way it was made.
#pragma once

#include "platform/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace face_probe {

struct IconTraits {
    using Handle = HICON;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { DestroyIcon(handle); }
};
using Icon = platform::ScopedHandle<IconTraits>;

struct BitmapTraits {
    using Handle = HBITMAP;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { DeleteObject(handle); }
};
using Bitmap = platform::ScopedHandle<BitmapTraits>;

struct MemoryDcTraits {
    using Handle = HDC;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept { DeleteDC(handle); }
};
using MemoryDc = platform::ScopedHandle<MemoryDcTraits>;

}  // namespace face_probe
