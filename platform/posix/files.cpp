#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/posix/file_descriptor.h"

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
    return static_cast<bool>(FileHandle(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)));
}

bool fileStamp(const std::string& path, FileStamp& stamp)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified = static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1000000000u +
                     static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
    return true;
}

std::vector<std::string> fileNamesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) {
        return names;
    }
    while (dirent* entry = readdir(listing.get())) {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // The listing tells most entries' kind; a link, or a file system
        // that does not say, needs a look at the entry itself.
        bool folderEntry = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            folderEntry = pathType(folder + "/" + name) == PathType::folder;
        }
        if (!folderEntry) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

bool makeFileWritable(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    return (status.st_mode & S_IWUSR) != 0 || chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0;
}

bool removeFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

void FileHandleTraits::close(Handle handle) noexcept
{
    posix::closeKeepingErrno(static_cast<int>(handle));
}

FileHandle openFileForReading(const std::string& path)
{
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status;
    if (file && fstat(static_cast<int>(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
        // Linux opens a folder for reading; Windows does not, nor would a
        // reader of its bytes get any.
        file.reset();
        errno = EISDIR;
    }
    return file;
}

bool fileSize(const FileHandle& file, std::uint64_t& size)
{
    struct stat status;
    if (fstat(static_cast<int>(file.get()), &status) != 0 || status.st_size < 0) {
        return false;
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

std::size_t readFileAt(const FileHandle& file, std::uint64_t offset, void* bytes, std::size_t count)
{
    auto* buffer = static_cast<unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        if (offset + done > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
            break;
        }
        ssize_t got = pread(static_cast<int>(file.get()), buffer + done, count - done,
                            static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool readWholeFile(const std::string& path, std::string& content)
{
    FileHandle file = openFileForReading(path);
    if (!file) {
        return false;
    }
    std::string bytes;
    char chunk[8192];
    for (;;) {
        ssize_t got = ::read(static_cast<int>(file.get()), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    content = std::move(bytes);
    return true;
}

}  // namespace platform
