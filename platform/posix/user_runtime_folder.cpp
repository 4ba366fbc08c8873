#include "platform/posix/user_runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/portable/name_hash.h"

namespace platform::posix {

namespace {

bool isPrivateFolderOfUser(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 077) == 0;
}

std::string findFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && isPrivateFolderOfUser(runtime)) {
        return runtime;
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = (temporary != nullptr && temporary[0] == '/') ? temporary : "/tmp";
    folder += "/tarn-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::string();
    }
    return isPrivateFolderOfUser(folder) ? folder : std::string();
}

}  // namespace

const std::string& userRuntimeFolder()
{
    // Never destroyed: a Java program that calls System.exit ends the
    // process while the hand-off threads may still post through it.
    static const std::string& folder = *new std::string(findFolder());
    return folder;
}

std::string fileNameFor(const std::string& name)
{
    // Room for the prefixes and suffixes that the stand-ins add.
    constexpr std::size_t kLongest = 200;
    if (name.size() <= kLongest) {
        return name;
    }
    return name.substr(0, kLongest - 17) + "-" + portable::nameHashText(name);
}

}  // namespace platform::posix
