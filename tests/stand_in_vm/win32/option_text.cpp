#include "option_text.h"

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace stand_in {

std::string optionTextAsUtf8(const std::string& option)
{
    if (option.empty()) {
        return option;
    }
    const int size = static_cast<int>(option.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, option.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::string();
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, option.data(), size, reinterpret_cast<wchar_t*>(&wide[0]), length);
    return platform::portable::utf8FromUtf16(wide);
}

char classPathSeparator()
{
    return ';';
}

}  // namespace stand_in
