#include "thread_locale.h"

namespace stand_in {

bool setThreadLocale(const std::string&)
{
    return true;
}

}  // namespace stand_in
