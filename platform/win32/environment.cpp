#include "platform/environment.h"

#include <string>

#include "platform/text_conversion.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// The longest text the system's expansion takes or gives, in characters,
// terminator included.
constexpr DWORD kLongestExpansion = 32767;

}  // namespace

std::string environmentVariable(const std::string& name)
{
    const std::u16string wideName = utf16FromNarrow(name);
    const auto* wide = reinterpret_cast<const wchar_t*>(wideName.c_str());
    std::u16string value(MAX_PATH, u'\0');
    for (;;) {
        DWORD length = GetEnvironmentVariableW(wide, reinterpret_cast<wchar_t*>(value.data()),
                                               static_cast<DWORD>(value.size()));
        if (length == 0) {
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return narrowFromUtf16(value);
        }
        // Too small: length is the size needed, terminator included.
        value.assign(length, u'\0');
    }
}

bool setEnvironmentVariable(const std::string& name, const std::string& value)
{
    return SetEnvironmentVariableW(win32::wideText(name).c_str(), win32::wideText(value).c_str()) != 0;
}

bool removeEnvironmentVariable(const std::string& name)
{
    return SetEnvironmentVariableW(win32::wideText(name).c_str(), nullptr) != 0;
}

bool expandEnvironmentReferences(const std::string& text, std::string& expanded)
{
    // The system's expansion cuts a text or a result longer than it takes
    // without saying so. A text without "%" refers to nothing and needs no
    // expansion; a longer one that does is left as written.
    if (text.find('%') == std::string::npos) {
        expanded = text;
        return true;
    }
    const std::u16string wideText = utf16FromNarrow(text);
    if (wideText.size() >= kLongestExpansion) {
        return false;
    }
    const auto* source = reinterpret_cast<const wchar_t*>(wideText.c_str());
    DWORD size = ExpandEnvironmentStringsW(source, nullptr, 0);
    for (;;) {
        if (size == 0 || size > kLongestExpansion) {
            return false;
        }
        std::u16string buffer(size, u'\0');
        DWORD needed = ExpandEnvironmentStringsW(source, reinterpret_cast<wchar_t*>(buffer.data()), size);
        if (needed == 0) {
            return false;
        }
        if (needed <= size) {
            buffer.resize(std::char_traits<char16_t>::length(buffer.c_str()));
            expanded = narrowFromUtf16(buffer);
            return true;
        }
        // The environment grew between the two calls.
        size = needed;
    }
}

const char* searchPathVariable()
{
    return "Path";
}

char searchPathSeparator()
{
    return ';';
}

}  // namespace platform
