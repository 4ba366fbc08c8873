#include "platform/file_names.h"

#include "platform/environment.h"

namespace platform {

namespace {

std::string folderNameForComparison(const std::string& path)
{
    std::string name;
    for (char c : path) {
        if (c == '/' && !name.empty() && name.back() == '/') {
            continue;
        }
        name.push_back(c);
    }
    while (name.size() > 1 && name.back() == '/') {
        name.pop_back();
    }
    return name;
}

// The folder the variable names, else the folder below the home that the
// desktop's base-directory convention gives for it.
std::string userFolder(const char* variable, const char* belowHome)
{
    std::string root = environmentVariable(variable);
    if (!root.empty()) {
        return root;
    }
    std::string home = environmentVariable("HOME");
    if (home.empty()) {
        return std::string();
    }
    return home + belowHome;
}

}  // namespace

bool sameFolderName(const std::string& a, const std::string& b)
{
    return folderNameForComparison(a) == folderNameForComparison(b);
}

char pathSeparator()
{
    return '/';
}

bool isRelativePath(const std::string& path)
{
    return path.empty() || path[0] != '/';
}

bool configFilePathBeside(const std::string& launcherPath, std::string& configPath)
{
    // Executables here seldom have an extension: replace the file name's own
    // extension when it has one, append otherwise, and never look for a dot
    // in the folders above it.
    std::string::size_type nameStart = launcherPath.rfind('/');
    nameStart = (nameStart == std::string::npos) ? 0 : nameStart + 1;
    std::string::size_type dot = launcherPath.rfind('.');
    if (dot == std::string::npos || dot < nameStart) {
        configPath = launcherPath + ".ini";
    } else {
        configPath = launcherPath.substr(0, dot) + ".ini";
    }
    return true;
}

std::string userConfigRoot()
{
    return userFolder("XDG_CONFIG_HOME", "/.config");
}

std::string userCacheRoot()
{
    return userFolder("XDG_CACHE_HOME", "/.cache");
}

}  // namespace platform
