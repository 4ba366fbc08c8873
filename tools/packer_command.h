// The command line of tarn-pack:
//
//   tarn-pack pack [OPTIONS] LAUNCHER INI UPGRADE_CODE PASS_PHRASE OUTPUT
//   tarn-pack pack OPTIONS LAUNCHER OUTPUT
//   tarn-pack show LAUNCHER [UPGRADE_CODE]
//
// The options (before, after or between the positional arguments; a value
// follows as the next argument or after "="):
//
//   --icon FILE.ico, --version-info FILE,
//   --execution-level asInvoker|highestAvailable|requireAdministrator,
//   --dpi-awareness permonitorv2|system|unaware,
//   --long-path-aware, --utf8-code-page, --windowless-from-explorer
//
// Only an argument that is exactly an option's name (or that name and "=")
// is an option, so that a pass phrase may start with "--".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace packer {

// Runs one command with the arguments after the program name and returns
// the process exit code: 0 on success, 1 on any failure, which is reported
// as one line on `err` that starts with "tarn-pack: ". A success may also
// leave one such line on `err`, a notice for the one who packs.
int runPackerCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace packer
