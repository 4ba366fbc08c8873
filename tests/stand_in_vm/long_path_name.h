// The long form of a path that may be written with the system's short
// (8.3) names, so that the record names a file the same way however the
// launcher spelled it for the VM.
#pragma once

#include <string>

namespace stand_in {

// The long form of the existing file or folder `path` (UTF-8, relative to
// the working folder or absolute); the path as given when the system has
// none for it (a missing file; the host, which has no short names).
std::string longPathName(const std::string& path);

// The process's working folder in UTF-8, as Java's user.dir takes it.
std::string workingFolder();

}  // namespace stand_in
