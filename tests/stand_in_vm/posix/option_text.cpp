#include "option_text.h"

namespace stand_in {

std::string optionTextAsUtf8(const std::string& option)
{
    // The host's code page is UTF-8.
    return option;
}

char classPathSeparator()
{
    return ':';
}

}  // namespace stand_in
