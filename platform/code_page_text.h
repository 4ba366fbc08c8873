// Text in the ANSI code page, for the one consumer that still takes it:
// the Java VM, which decodes its option strings with the process's code
// page (a VM of Java 19 or later under the UTF-8 code page takes UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The bytes of `utf8` in the process's ANSI code page. False, with `out`
// untouched, when a character has no exact form there: a best-fit
// substitute ("l" for "ł") changes the text as much as "?" does.
[[nodiscard]] bool codePageTextFromUtf8(std::string_view utf8, std::string& out);

// The UTF-8 form of `text`, written in the ANSI code page (what the VM
// prints itself); bytes that the code page does not define become U+FFFD.
[[nodiscard]] std::string utf8FromCodePageText(std::string_view text);

}  // namespace platform
