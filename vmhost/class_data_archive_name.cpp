#include "vmhost/class_data_archive_name.h"

#include <algorithm>
#include <cstddef>

#include "platform/files.h"
#include "platform/portable/name_hash.h"

namespace {

const std::string kArchiveExtension = ".jsa";
const std::string kLockExtension = ".lock";
// As many as nameHashText gives.
constexpr std::size_t kHashDigits = 16;

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isHashText(const std::string& text)
{
    return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Whether `archive` is one that this prefix names: the stamps' hash after
// it, or nothing, as the launcher named archives before stamps.
bool isArchiveOf(const std::string& archive, const std::string& prefix)
{
    const std::string unstamped = prefix.substr(0, prefix.size() - 1) + kArchiveExtension;
    if (archive == unstamped) {
        return true;
    }
    return archive.compare(0, prefix.size(), prefix) == 0 && endsWith(archive, kArchiveExtension) &&
           isHashText(archive.substr(prefix.size(), archive.size() - prefix.size() - kArchiveExtension.size()));
}

}  // namespace

std::string archiveNamePrefix(const std::string& launcherBaseName, const std::string& vmLibraryPath,
                              const std::string& classPath, const std::string& workingFolder)
{
    const std::string identity = vmLibraryPath + '\n' + classPath + '\n' + workingFolder;
    return launcherBaseName + "-" + platform::portable::nameHashText(identity) + "-";
}

std::string stampsHash(const StringList& paths)
{
    std::string stamps;
    for (const std::string& path : paths) {
        platform::FileStamp stamp;
        stamps += path + '\n';
        stamps += platform::fileStamp(path, stamp)
                      ? std::to_string(stamp.size) + ' ' + std::to_string(stamp.modified)
                      : std::string("-");
        stamps += '\n';
    }
    return platform::portable::nameHashText(stamps);
}

std::string archiveFileName(const std::string& prefix, const std::string& stamps)
{
    return prefix + stamps + kArchiveExtension;
}

StringList outdatedArchiveNames(const StringList& fileNames, const std::string& prefix,
                                const std::string& current)
{
    StringList archives;
    for (const std::string& name : fileNames) {
        std::string archive = endsWith(name, kLockExtension) ? name.substr(0, name.size() - kLockExtension.size())
                                                             : name;
        if (archive != current && isArchiveOf(archive, prefix) &&
            std::find(archives.begin(), archives.end(), archive) == archives.end()) {
            archives.push_back(std::move(archive));
        }
    }
    return archives;
}
