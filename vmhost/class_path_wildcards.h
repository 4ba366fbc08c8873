// Class path wildcards as the java command expands them: the VM itself
// takes every entry literally, so "lib/*" would name a file called "*".
#pragma once

#include <string>

// `classPath` with each entry whose last name is "*" or "*.jar" (letter
// case ignored) replaced by the JARs of that folder (files whose names end
// in ".jar", in any letter case), sorted by name, not looking into folders
// below it. A folder without JARs, or one that cannot be listed, gives no
// entry. Other entries, empty ones among them, stay as they are.
std::string expandClassPathWildcards(const std::string& classPath);
