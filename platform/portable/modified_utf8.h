// Java's modified UTF-8 (what JNI's GetStringUTFChars gives) to UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform::portable {

// The UTF-16 form of `bytes` in Java's modified UTF-8: U+0000 comes as
// C0 80, and a character past U+FFFF as its two surrogates, each encoded on
// its own in three bytes (ED A0-AF .., then ED B0-BF ..). A surrogate
// without its partner, whole or cut short, becomes one U+FFFD. Everything
// else is read as utf16FromUtf8 reads it, so plain UTF-8, four-byte forms
// included, comes out the same.
std::u16string utf16FromModifiedUtf8(std::string_view bytes);

}  // namespace platform::portable
