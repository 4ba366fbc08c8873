#include "platform/files.h"

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool findFirstMatches(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

bool createDirectory(const std::string& path)
{
    return mkdir(path.c_str(), 0777) == 0;
}

std::string currentDirectory()
{
    std::string directory(PATH_MAX, '\0');
    if (getcwd(directory.data(), directory.size()) == nullptr) {
        return std::string();
    }
    directory.resize(directory.find('\0'));
    return directory;
}

bool setCurrentDirectory(const std::string& path)
{
    return chdir(path.c_str()) == 0;
}

PathType pathType(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return PathType::missing;
    }
    return S_ISDIR(status.st_mode) ? PathType::folder : PathType::file;
}

bool fileIsWritable(const std::string& path)
{
    int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

}  // namespace platform
