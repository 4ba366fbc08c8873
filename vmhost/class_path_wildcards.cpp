#include "vmhost/class_path_wildcards.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/portable/ascii_case.h"

namespace {

using platform::portable::equalsIgnoringAsciiCase;

bool endsWithJar(std::string_view name)
{
    constexpr std::string_view extension = ".jar";
    return name.size() > extension.size() &&
           equalsIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension);
}

// Where the last name of `entry` starts: after its last separator. Both
// separators count, as they do for the system's own names on Windows.
std::string::size_type lastNameStart(const std::string& entry)
{
    const std::string separators = std::string("/") + platform::pathSeparator();
    std::string::size_type separator = entry.find_last_of(separators);
    return separator == std::string::npos ? 0 : separator + 1;
}

bool isWildcard(std::string_view lastName)
{
    return lastName == "*" || equalsIgnoringAsciiCase(lastName, std::string_view("*.jar"));
}

// The folder's JARs, each as `folder` (with its separator) followed by the name.
std::vector<std::string> jarsOf(const std::string& folder)
{
    std::vector<std::string> names = platform::fileNamesStartingWith(folder.empty() ? std::string(".") : folder, std::string());
    names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& name) { return !endsWithJar(name); }),
                names.end());
    std::sort(names.begin(), names.end());
    for (std::string& name : names) {
        name.insert(0, folder);
    }
    return names;
}

}  // namespace

std::string expandClassPathWildcards(const std::string& classPath)
{
    const char separator = platform::searchPathSeparator();
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type end = classPath.find(separator, start);
        std::string entry = classPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string::size_type nameStart = lastNameStart(entry);
        if (isWildcard(std::string_view(entry).substr(nameStart))) {
            for (std::string& jar : jarsOf(entry.substr(0, nameStart))) {
                entries.push_back(std::move(jar));
            }
        } else {
            entries.push_back(std::move(entry));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    std::string expanded;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            expanded += separator;
        }
        expanded += entries[i];
    }
    return expanded;
}
