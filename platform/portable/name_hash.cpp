#include "platform/portable/name_hash.h"

#include <cstdio>

namespace platform::portable {

std::uint64_t nameHash(const std::string& name)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : name) {
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}

std::string nameHashText(const std::string& name)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(nameHash(name)));
    return text;
}

}  // namespace platform::portable
