#include "environment_variable.h"

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace stand_in {

std::string environmentVariable(const char* name)
{
    // The C runtime's copy of the environment is taken when the process
    // starts and misses what the launcher sets later. The wide call keeps a
    // value outside the ANSI code page (a runtime's folder) as it is.
    std::wstring wideName(name, name + std::char_traits<char>::length(name));
    DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) {
        return std::string();
    }
    std::wstring value(size, L'\0');
    DWORD length = GetEnvironmentVariableW(wideName.c_str(), &value[0], size);
    if (length == 0 || length >= size) {
        return std::string();
    }
    return platform::portable::utf8FromUtf16(std::u16string(value.begin(), value.begin() + length));
}

const char* searchPathVariable()
{
    return "Path";
}

}  // namespace stand_in
