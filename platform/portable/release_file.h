// The `release` file at the top of a Java home: lines of KEY="value" that
// say, among other things, which Java version the home holds. Read by the
// runtime search and by the host's registry stand-in.
#pragma once

#include <string>

namespace platform::portable {

// The JAVA_VERSION value of the release file at `path`, without its quotes;
// false when the file or the key is missing or the value is empty.
[[nodiscard]] bool releaseFileJavaVersion(const std::string& path, std::string& version);

}  // namespace platform::portable
