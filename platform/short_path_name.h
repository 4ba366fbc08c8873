// The short (8.3) form of a path, which a file system may keep beside a
// long name so that programs limited to the ANSI code page can reach it.
#pragma once

#include <string>

namespace platform {

// The short form of the existing `path` (UTF-8), when the ANSI code page
// can spell it. False, with `out` untouched, when the path does not exist,
// the file system keeps no short names, or the form it gives still has a
// character that the code page lacks.
[[nodiscard]] bool shortPathName(const std::string& path, std::string& out);

}  // namespace platform
