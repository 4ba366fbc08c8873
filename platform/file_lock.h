// A file that one process at a time holds, so that processes of the user can
// agree on who may write a shared file. The system lets go of a hold when its
// process ends, however it ends.
#pragma once

#include <string>

#include "platform/files.h"

namespace platform {

// The held file, open: closing it lets go of the hold.
using FileLockHandle = FileHandle;

// Opens the file at `path`, creating it when missing, and holds it without
// waiting. Empty when it cannot be opened or created, or another holder has
// it. Programs that this process starts do not inherit the hold.
[[nodiscard]] FileLockHandle holdFileExclusively(const std::string& path);

// Removes the file at `path` that `lock` holds (one that holdFileExclusively
// gave), and then lets go of the hold: no other holder comes between the
// two. False when it cannot be removed; the hold is let go all the same.
bool removeHeldFile(FileLockHandle lock, const std::string& path);

}  // namespace platform
