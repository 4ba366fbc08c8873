#include "platform/short_path_name.h"

// Linux file systems keep one name per file, and it is spelt in UTF-8.

namespace platform {

bool shortPathName(const std::string&, std::string&)
{
    return false;
}

}  // namespace platform
