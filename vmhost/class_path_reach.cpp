#include "vmhost/class_path_reach.h"

#include <cstddef>
#include <set>
#include <vector>

#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "vmhost/jar_manifest.h"

namespace {

// Far more JARs than any program has; a loop of manifests ends at the
// visited set long before, and this bounds the work of a hostile one.
constexpr std::size_t kMostJars = 10000;

// Both separators: manifests write "/", and Windows paths may hold either.
std::string folderOf(const std::string& path)
{
    const std::string separators = std::string("/") + platform::pathSeparator();
    std::string::size_type last = path.find_last_of(separators);
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

bool isAscii(const std::string& text)
{
    for (unsigned char byte : text) {
        if (byte >= 0x80) {
            return false;
        }
    }
    return true;
}

bool isDriveLetterPath(const std::string& path, std::size_t at)
{
    return path.size() > at + 1 && path[at + 1] == ':' &&
           ((path[at] >= 'A' && path[at] <= 'Z') || (path[at] >= 'a' && path[at] <= 'z'));
}

// A manifest's path, relative to the JAR's folder unless it is absolute.
// Absolute file URLs of Windows come as "/C:/dir/"; the drive starts them.
std::string resolveManifestPath(const std::string& jarPath, const std::string& piece)
{
    if (piece.size() > 1 && piece[0] == '/' && isDriveLetterPath(piece, 1)) {
        return piece.substr(1);
    }
    if (piece.empty() || piece[0] == '/' || isDriveLetterPath(piece, 0)) {
        return piece;
    }
    return folderOf(jarPath) + piece;
}

// Every piece between separators, a trailing empty one included: the class
// loader counts each empty piece as the working folder.
StringList classPathEntries(const std::string& classPath)
{
    StringList entries;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type separator = classPath.find(platform::searchPathSeparator(), start);
        entries.push_back(classPath.substr(start, separator - start));
        if (separator == std::string::npos) {
            return entries;
        }
        start = separator + 1;
    }
}

}  // namespace

ClassPathReach reachOfClassPath(const std::string& classPath)
{
    ClassPathReach reach;
    std::vector<std::string> jars;
    std::set<std::string> seen;
    // True for a folder; anything else joins the files, once, and a file
    // also joins the JARs to open.
    auto visit = [&](const std::string& path) {
        platform::PathType type = platform::pathType(path.empty() ? std::string(".") : path);
        if (type == platform::PathType::folder) {
            return true;
        }
        if (seen.size() < kMostJars && seen.insert(path).second) {
            reach.files.push_back(path);
            if (type == platform::PathType::file) {
                jars.push_back(path);
            }
        }
        return false;
    };
    for (const std::string& entry : classPathEntries(classPath)) {
        if (visit(entry)) {
            reach.folder = entry.empty() ? std::string(".") : entry;
            return reach;
        }
    }
    // Breadth first, in the order the class loader opens them.
    for (std::size_t next = 0; next < jars.size(); ++next) {
        const std::string jar = jars[next];
        std::string manifest;
        if (!readJarManifest(jar, manifest)) {
            continue;
        }
        // What the class loader reads and what the archive code reads differ;
        // a folder that either sees counts.
        StringList pieces = manifestClassPath(manifest);
        for (std::string& piece : manifestClassPathAsArchived(manifest)) {
            pieces.push_back(std::move(piece));
        }
        for (const std::string& piece : pieces) {
            std::string path = resolveManifestPath(jar, piece);
            // Manifests hold UTF-8, the file functions take the system's
            // code page: a name that is not ASCII cannot be looked at safely.
            if (!isAscii(piece) || visit(path)) {
                reach.folder = path;
                return reach;
            }
        }
    }
    return reach;
}
