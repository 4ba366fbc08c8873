// The arguments of a program that takes them as the C runtime splits them
// (the packer; the launcher splits its command line by its own rules).
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, in UTF-8. `argc` and `argv` are
// main's: Linux gives them as they are; Windows gives main its arguments in
// the ANSI code page, so there they are taken from the system's UTF-16
// command line instead, split by the same rules.
[[nodiscard]] std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace platform
