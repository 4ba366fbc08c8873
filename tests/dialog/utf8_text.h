// UTF-8 and UTF-16 for the drivers, which name folders outside the ANSI code
// page: converted here, independently of the launcher's own conversions
// that the drivers check.
#pragma once

#include <string>

namespace dialog_test {

std::wstring utf16FromUtf8(const std::string& text);

std::string utf8FromUtf16(const std::wstring& text);

}  // namespace dialog_test
