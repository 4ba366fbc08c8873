// UTF-8 and UTF-16 conversions for what the face probe reads and prints.
#pragma once

#include <string>

namespace face_probe {

std::string utf8FromUtf16(const std::wstring& text);
std::wstring utf16FromUtf8(const std::string& text);

}  // namespace face_probe
