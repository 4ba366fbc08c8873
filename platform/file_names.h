// The rules by which the launcher names its configuration files. They follow
// the system's conventions for executable and folder names.
#pragma once

#include <string>

namespace platform {

// The separator between the components of a path.
[[nodiscard]] char pathSeparator();

// Whether `path` is taken from the folder it is read in ("lib/app.jar",
// ".", the empty path), rather than naming its own root ("/opt/x"; on
// Windows also "C:\\x", "\\\\server\\share", and "\\x" and "C:x",
// which keep to a drive of their own whatever the folder).
[[nodiscard]] bool isRelativePath(const std::string& path);

// Whether two folder paths are spelled as the same folder by this system's
// rules for names: repeated and final separators aside; on Windows also "/"
// for "\\" and letter case. Links and short names are not resolved.
[[nodiscard]] bool sameFolderName(const std::string& a, const std::string& b);

// The configuration file that lies beside the executable `launcherPath`.
// False when the rule cannot name one; `configPath` is then untouched.
[[nodiscard]] bool configFilePathBeside(const std::string& launcherPath, std::string& configPath);

// The folder under which per-user configuration files live; empty when the
// environment does not say.
[[nodiscard]] std::string userConfigRoot();

// The folder under which per-user caches live, files that can be made again
// when lost; empty when the environment does not say.
[[nodiscard]] std::string userCacheRoot();

}  // namespace platform
