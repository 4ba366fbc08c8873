// "Relative To" = launcher: relative paths of the configuration are taken
// from the launcher's folder rather than from the working folder, which
// stays the one the user started the program in.
#pragma once

#include <string>

struct LauncherContext;

// The position of the last path separator, never the second byte of a
// double-byte character; npos when there is none.
std::string::size_type lastPathSeparator(const std::string& text);

// The launcher's folder with its trailing separator; empty when the path
// has no separator.
std::string launcherFolder(const std::string& modulePath);

// `path` in the launcher's folder when the configuration asks for that and
// the path is relative; otherwise, and for the empty path, as it stands.
std::string resolvedPath(const LauncherContext& context, const std::string& path);

// Each entry of the search-path list `list` resolved as resolvedPath does.
// Empty entries stay empty: the VM takes them for the working folder.
std::string resolvedPathList(const LauncherContext& context, const std::string& list);
