// UTF-8 to and from UTF-16, for the build whose ANSI code page is UTF-8,
// for the packer, which takes a configuration file in UTF-8 on every build,
// and for the stand-in VM library, which keeps Java's text in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::portable {

// The UTF-16 form of `bytes`, as Java's decoder makes it. What is not UTF-8
// becomes U+FFFD once for each maximal ill-formed subpart: the longest
// start of a well-formed sequence that the bytes hold, or else one byte.
// So a byte that starts nothing (a stray continuation byte, C0, C1, F5-FF)
// is one U+FFFD, a sequence cut short is one and decoding goes on at the
// byte that broke it, and an overlong form or a value past U+10FFFF breaks
// at its lead byte or its second byte, so that each continuation byte after
// that is one more.
// Java's one exception: a surrogate's encoding (ED A0-BF ..), whole or cut,
// is a single U+FFFD. `valid` says whether there was nothing to replace.
std::u16string utf16FromUtf8(std::string_view bytes, bool& valid);

// The UTF-8 form of `text`; a surrogate without its partner becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace platform::portable
