// The process's environment as the system holds it now, including what the
// launcher has set since the process started.
#pragma once

#include <string>

namespace stand_in {

// The variable's value in UTF-8; empty when it is unset.
std::string environmentVariable(const char* name);

// The name of the program and library search path variable.
const char* searchPathVariable();

}  // namespace stand_in
