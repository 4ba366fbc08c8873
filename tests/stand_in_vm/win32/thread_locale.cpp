#include "thread_locale.h"

#include <cstdlib>

#include "platform/win32/windows_api.h"

namespace stand_in {

bool setThreadLocale(const std::string& localeId)
{
    const auto locale = static_cast<LCID>(std::strtoul(localeId.c_str(), nullptr, 10));
    return SetThreadLocale(locale) != 0 && GetThreadLocale() == locale;
}

}  // namespace stand_in
