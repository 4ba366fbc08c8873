// What the stand-in splash library knows of itself as a loaded module.
#pragma once

#include <string>

namespace stand_in {

// The full path (UTF-8) the system loaded this library from; empty when the
// system does not say.
std::string ownLibraryPath();

// Called by the system's part when the library is unloaded while the
// process goes on (FreeLibrary), not at the process's end; the host cannot
// tell the two apart and never calls it.
void libraryUnloadedWhileRunning();

}  // namespace stand_in
