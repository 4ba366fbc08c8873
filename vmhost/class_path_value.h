// The class path that the VM receives.
#pragma once

#include <string>

struct LauncherContext;

// "Class Path" as configured (`configured`), environment-expanded, with
// its relative entries in the launcher's folder when "Relative To" asks for
// that, its wildcards expanded under the java command's conventions, after
// the main JAR when there is one.
std::string classPathValue(const LauncherContext& context, const std::string& configured);
