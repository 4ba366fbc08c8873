#include "platform/standard_text.h"

#include <cstdio>

// Terminals, files and pipes all take UTF-8 here.

namespace platform {

void writeStandardText(StandardStream stream, std::string_view utf8)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stream == StandardStream::output ? stdout : stderr);
}

}  // namespace platform
