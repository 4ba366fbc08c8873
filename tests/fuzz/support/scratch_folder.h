// A folder of the fuzz run's own for targets that must work on files: made
// once per process, removed with everything in it when the process ends.
#pragma once

#include <string>

namespace fuzz {

// The folder's path. A memory-backed folder is preferred, since the
// profile writer flushes every file it writes to the disk: TARN_FUZZ_TEMP
// when set, else the system's shared-memory folder, else the temporary one.
const std::string& scratchFolder();

// Replaces the file at `path` with `bytes`; false when it cannot.
bool writeWholeFile(const std::string& path, const std::string& bytes);

std::string readWholeFile(const std::string& path);

}  // namespace fuzz
