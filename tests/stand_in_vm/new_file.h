// Files the stand-in's FileOutputStream creates, named as Java names them:
// by characters, whatever the system's code page.
#pragma once

#include <cstdio>
#include <string>

namespace stand_in {

// Creates the file, or empties it when it exists, for writing; null when
// it cannot. `name` is UTF-8.
std::FILE* createFile(const std::string& name);

}  // namespace stand_in
