// How a VM reads the text of its option strings: in the system's ANSI code
// page on Windows (UTF-8 on the host), so that the record can show which
// characters an option names, whatever bytes the launcher chose for them.
#pragma once

#include <string>

namespace stand_in {

// The option's text in UTF-8, decoded as the VM decodes it; a byte the code
// page does not define becomes U+FFFD.
std::string optionTextAsUtf8(const std::string& option);

// What separates the class path's entries: ';' on Windows, ':' on the host.
char classPathSeparator();

}  // namespace stand_in
