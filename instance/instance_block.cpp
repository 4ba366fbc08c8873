#include "instance/instance_block.h"

#include <cstring>

bool writeArguments(const StringList& arguments, unsigned char (&area)[kArgumentAreaSize])
{
    std::size_t encodedSize = 1;
    for (const std::string& argument : arguments) {
        encodedSize += argument.size() + 1;
        // Checked as it grows, so that no sum can wrap.
        if (encodedSize > kArgumentAreaSize) {
            return false;
        }
    }
    // The zero fill gives every separator and the final NUL.
    std::memset(area, 0, kArgumentAreaSize);
    std::size_t position = 0;
    for (const std::string& argument : arguments) {
        std::memcpy(area + position, argument.data(), argument.size());
        position += argument.size() + 1;
    }
    return true;
}

StringList readArguments(const unsigned char (&area)[kArgumentAreaSize])
{
    StringList result;
    std::string current;
    // The last byte is read only as the one after a NUL at the one before it.
    for (std::size_t position = 0; position + 1 < kArgumentAreaSize; ++position) {
        if (area[position] != 0) {
            current += static_cast<char>(area[position]);
            continue;
        }
        result.push_back(current);
        if (area[position + 1] == 0) {
            return result;
        }
        current.clear();
    }
    return result;
}
