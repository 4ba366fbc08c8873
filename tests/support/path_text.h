// Paths and search paths written the Windows way in a test table, turned
// into the running build's own separators.
#pragma once

#include <string>

#include "platform/environment.h"
#include "platform/file_names.h"

// `text` with each backslash made the path separator and each semicolon the
// search-path separator.
inline std::string nativePathText(std::string text)
{
    for (char& byte : text) {
        if (byte == '\\') {
            byte = platform::pathSeparator();
        } else if (byte == ';') {
            byte = platform::searchPathSeparator();
        }
    }
    return text;
}
