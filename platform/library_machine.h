// Whether a library file is built for the machine this process runs as, so
// that a library that could never load here is passed over before the
// loader is asked.
#pragma once

#include <string>

namespace platform {

// False only when the file at `path` is an executable image of this system's
// or the other build's format for another machine (a 32-bit library in a
// 64-bit process, or the reverse, or another processor). True when it is
// built for this process, and also when it cannot be read or is no image at
// all: the loader then says what is wrong with it.
[[nodiscard]] bool libraryFitsThisProcess(const std::string& path);

}  // namespace platform
