// The environment that the Java program starts in.
#pragma once

#include <string>

struct LauncherContext;

// Replaces `text` with its environment-expanded form; references to unset
// variables stay as written. Left as it was when the system cannot expand it.
void expandEnvironment(std::string& text);

// `path` without its last `count` components; a pass that finds no
// separator leaves the text as it is.
std::string cutPathTail(const std::string& path, int count);

// Sets the launcher's environment variables and the search path, and adds
// the library-path option.
void prepareEnvironment(LauncherContext& context);
