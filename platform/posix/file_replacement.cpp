#include "platform/file_replacement.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/file_descriptor.h"

namespace platform {

namespace {

using posix::FileDescriptor;

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside `target` under a name that no other writer, in this
// process or another, is using.
FileDescriptor createFileBeside(const std::string& target, std::string& path)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = target + ".tarn-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
        FileDescriptor descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (descriptor || errno != EEXIST) {
            return descriptor;
        }
    }
    return FileDescriptor();
}

// The rename is on the disk only once its folder is: what Windows does
// with a write-through move. The file is in place either way, so a failure
// here changes nothing for the caller.
void flushFolderOf(const std::string& target)
{
    std::string::size_type slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor) {
        fsync(descriptor.get());
    }
}

}  // namespace

bool replaceFileContent(const std::string& target, std::string_view content, const std::string& permissionsModel)
{
    struct stat model {};
    if (!permissionsModel.empty() && stat(permissionsModel.c_str(), &model) != 0) {
        return false;
    }
    std::string temporary;
    FileDescriptor descriptor = createFileBeside(target, temporary);
    if (!descriptor) {
        return false;
    }
    bool written = (permissionsModel.empty() || fchmod(descriptor.get(), model.st_mode & 07777) == 0) &&
                   writeAll(descriptor.get(), content) && fsync(descriptor.get()) == 0;
    written = ::close(descriptor.release()) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    flushFolderOf(target);
    return true;
}

}  // namespace platform
