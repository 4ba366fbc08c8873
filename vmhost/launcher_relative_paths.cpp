#include "vmhost/launcher_relative_paths.h"

#include "base/launcher_context.h"
#include "platform/environment.h"
#include "platform/file_names.h"

std::string::size_type lastPathSeparator(const std::string& text)
{
    return text.rfind(platform::pathSeparator());
}

std::string launcherFolder(const std::string& modulePath)
{
    std::string::size_type separator = lastPathSeparator(modulePath);
    return separator == std::string::npos ? std::string() : modulePath.substr(0, separator + 1);
}

std::string resolvedPath(const LauncherContext& context, const std::string& path)
{
    if (!context.pathsRelativeToLauncher || path.empty() || !platform::isRelativePath(path)) {
        return path;
    }
    return launcherFolder(context.modulePath) + path;
}

std::string resolvedPathList(const LauncherContext& context, const std::string& list)
{
    if (!context.pathsRelativeToLauncher) {
        return list;
    }
    // The separators stay where they were, a last one included.
    const char separator = platform::searchPathSeparator();
    std::string resolved;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type end = list.find(separator, start);
        resolved += resolvedPath(context, list.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            return resolved;
        }
        resolved += separator;
        start = end + 1;
    }
}
