// UTF-8 to and from UTF-16, for the build whose ANSI code page is UTF-8,
// for the packer, which takes a configuration file in UTF-8 on every build,
// and for the stand-in VM library, which keeps Java's text in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::portable {

// The UTF-16 form of `bytes`. Each sequence that is not UTF-8 (a byte that
// starts none, a sequence cut short, an overlong form, a surrogate, a value
// past U+10FFFF) becomes one U+FFFD, and decoding goes on at the byte that
// broke it: after a cut sequence, that is the byte that did not continue it.
// `valid` says whether there was none.
std::u16string utf16FromUtf8(std::string_view bytes, bool& valid);

// The UTF-8 form of `text`; a surrogate without its partner becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace platform::portable
