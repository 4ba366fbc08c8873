#include "platform/portable/release_file.h"

#include <string_view>

#include "platform/files.h"

namespace platform::portable {

bool releaseFileJavaVersion(const std::string& path, std::string& version)
{
    std::string content;
    if (!readWholeFile(path, content)) {
        return false;
    }
    constexpr std::string_view key = "JAVA_VERSION=";
    std::string_view rest = content;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.substr(0, key.size()) != key) {
            continue;
        }
        std::string_view value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.empty()) {
            return false;
        }
        version = std::string(value);
        return true;
    }
    return false;
}

}  // namespace platform::portable
