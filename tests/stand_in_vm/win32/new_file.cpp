#include "new_file.h"

#include <string>

#include "platform/win32/windows_api.h"

namespace stand_in {

std::FILE* createFile(const std::string& name)
{
    // The wide call, so that a name outside the ANSI code page is kept.
    int length = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, nullptr, 0);
    if (length <= 0) {
        return nullptr;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, &wide[0], length);
    return _wfopen(wide.c_str(), L"wb");
}

}  // namespace stand_in
