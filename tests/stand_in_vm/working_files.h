// Files in the working folder through which a test steers a primary
// instance's program from outside, as the Java fixtures do.
#pragma once

namespace stand_in {

bool fileExists(const char* name);

// Creates the file empty (or empties it).
void createEmptyFile(const char* name);

// While the file "hold" exists the VM's creation waits, as a slow VM's
// would; the file "holding" says that the wait has begun.
void holdWhileAsked();

}  // namespace stand_in
