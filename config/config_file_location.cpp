#include "config/config_file_location.h"

#include <memory>

#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/string_list.h"
#include "config/config_source.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/last_error.h"
#include "platform/os_version.h"
#include "platform/process.h"

namespace {

constexpr std::size_t kMaxPath = 260;

// Characters that a folder name cannot hold.
constexpr char kFolderNameForbidden[] = "\\?\"|><:/*";

// `root` with `names` below it, one folder each. Folder creation fails for
// folders that exist already; that is fine.
std::string folderBelow(const std::string& root, const StringList& names, bool createFolders)
{
    std::string path = root;
    if (createFolders) {
        // Always there on Windows; a new account elsewhere may not have it yet.
        platform::createDirectory(path);
    }
    for (const std::string& name : names) {
        path += platform::pathSeparator();
        path += name;
        if (createFolders) {
            platform::createDirectory(path);
        }
    }
    return path;
}

}  // namespace

bool getModulePath(std::string& path)
{
    if (!platform::executablePath(path)) {
        // Taken first: loading the message text may change the last error.
        std::uint32_t error = platform::lastErrorCode();
        printError(formatMessage(msgWindowsException, loadMessage(msgModulePathFailed), error));
        return false;
    }
    return true;
}

bool locateConfiguration(LauncherContext& context)
{
    if (!getModulePath(context.modulePath) ||
        !platform::configFilePathBeside(context.modulePath, context.configFilePath)) {
        return false;
    }
    context.configuration = std::make_shared<ConfigSource>();
    context.configuration->filePath = context.configFilePath;
    return true;
}

std::string launcherBaseName(const std::string& launcherPath)
{
    std::string::size_type separator = launcherPath.rfind(platform::pathSeparator());
    std::string name = (separator == std::string::npos) ? launcherPath : launcherPath.substr(separator + 1);
    std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

std::string userConfigFileName(const std::string& launcherPath)
{
    return launcherBaseName(launcherPath) + ".ini";
}

std::string productFolderName(const std::string& productName)
{
    std::string folder;
    for (char byte : productName) {
        if (std::string_view(kFolderNameForbidden).find(byte) == std::string_view::npos) {
            folder += byte;
        }
    }
    return folder;
}

std::string getUserConfigFilePath(const LauncherContext& context, bool createFolders)
{
    if (context.modulePath.empty()) {
        return std::string();
    }
    // An empty name or code still takes its place: the file's path is what
    // earlier versions wrote and read.
    StringList names{productFolderName(context.productName), context.productCode};
    return folderBelow(platform::userConfigRoot(), names, createFolders) + platform::pathSeparator() +
           userConfigFileName(context.modulePath);
}

std::string getUserCacheFolder(const LauncherContext& context, bool createFolders)
{
    std::string root = platform::userCacheRoot();
    if (root.empty()) {
        return std::string();
    }
    // Unlike the per-user file's, a folder without a name is left out: a
    // product without name and code keeps its caches in a folder named
    // after the launcher, not loose in the user's cache folder.
    StringList names;
    for (const std::string& name : {productFolderName(context.productName), context.productCode}) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    if (names.empty() && !context.modulePath.empty()) {
        names.push_back(launcherBaseName(context.modulePath));
    }
    return folderBelow(root, names, createFolders);
}

bool isNtPlatform()
{
    return platform::isNtFamily();
}

bool userFileInForce(const LauncherContext& context)
{
    return isNtPlatform() && !context.isService;
}

bool userConfigFileExists(const std::string& path)
{
    return path.size() < kMaxPath && platform::findFirstMatches(path);
}
