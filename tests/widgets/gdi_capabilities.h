// What the system under the tests does with text, pixels and cursors.
// Debian's Wine 8 running a 32-bit program in its WoW64 mode does none of
// it: text is not measured, pixels written or read through GDI do not come
// back, and the system's cursors do not load. A test that needs one of them
// skips there and says which; the 64-bit run allows no skip (widgets.cmake).
#pragma once

namespace gdi {

bool measuresText();
bool readsPixels();
bool loadsSystemCursors();

constexpr const char* kMissingText = "this system's GDI measures no text";
constexpr const char* kMissingPixels = "this system's GDI gives no pixels back";
constexpr const char* kMissingCursors = "this system loads no system cursor";

}  // namespace gdi
