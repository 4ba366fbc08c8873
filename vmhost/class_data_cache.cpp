#include "vmhost/class_data_cache.h"

#include "base/launcher_context.h"
#include "base/trace.h"
#include "base/version_number.h"
#include "config/config_file_location.h"
#include "discovery/java_home.h"
#include "discovery/runtime_home.h"
#include "platform/file_lock.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/portable/name_hash.h"
#include "vmhost/class_path_folders.h"

namespace {

// The first release whose VM writes and checks the archive by itself.
constexpr int kFirstAutomaticArchiveRelease = 19;

// Options by which a user takes class sharing into their own hands.
constexpr const char* kOwnSharingPrefixes[] = {
    "-XX:SharedArchiveFile",
    "-XX:ArchiveClassesAtExit",
    "-XX:+AutoCreateSharedArchive",
    "-XX:-AutoCreateSharedArchive",
    "-XX:+RecordDynamicDumpInfo",
    // Java 24's ahead-of-time cache, which takes the archive's place.
    "-XX:AOTCache",
    "-XX:AOTMode",
    "-XX:AOTConfiguration",
    "-XX:AOTCacheOutput",
    // Any mode but the default "auto".
    "-Xshare:",
};

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

void traceOff(const std::string& reason)
{
    trace([&] { return "class-data cache: off, " + reason; });
}

// The base archive that a dynamic archive extends lies beside the VM
// library; without it the VM prints a warning on every start. A 64-bit VM
// takes the second one when its heap is too large for compressed pointers.
bool hasBaseArchive(const std::string& vmLibrary)
{
    std::string::size_type separator = vmLibrary.rfind(platform::pathSeparator());
    const std::string folder = vmLibrary.substr(0, separator == std::string::npos ? 0 : separator + 1);
    if (platform::pathType(folder + "classes.jsa") != platform::PathType::file) {
        return false;
    }
    return sizeof(void*) == 4 || platform::pathType(folder + "classes_nocoops.jsa") == platform::PathType::file;
}

// One archive per runtime and class path; the working folder is part of the
// name because relative class path entries are resolved against it.
std::string archiveFileName(const LauncherContext& context, const std::string& classPath)
{
    std::string baseName = context.modulePath.empty() ? std::string("tarn") : launcherBaseName(context.modulePath);
    const std::string identity = context.jvmLibraryPath + '\n' + classPath + '\n' + platform::currentDirectory();
    return baseName + "-" + platform::portable::nameHashText(identity) + ".jsa";
}

}  // namespace

int javaFeatureRelease(const std::string& version)
{
    VersionNumber number = parseVersion(version, kVersionFillLower);
    if (number.count == 0) {
        return 0;
    }
    // Up to Java 8 the feature release came second: 1.8.0.
    return number.parts[0] == 1 ? number.parts[1] : number.parts[0];
}

std::string ownSharingOption(const StringList& vmParameters)
{
    for (const std::string& parameter : vmParameters) {
        for (const char* prefix : kOwnSharingPrefixes) {
            if (startsWith(parameter, prefix) && parameter != "-Xshare:auto") {
                return parameter;
            }
        }
    }
    return std::string();
}

StringList classDataCacheOptions(LauncherContext& context, const std::string& classPath,
                                 const StringList& vmParameters)
{
    if (!context.classDataCache) {
        return StringList();
    }
    std::string own = ownSharingOption(vmParameters);
    if (!own.empty()) {
        traceOff("the VM parameters choose their own class sharing (" + own + ")");
        return StringList();
    }
    std::string home = javaHomeOfVmLibrary(context.jvmLibraryPath);
    std::string version;
    if (home.empty() || !readReleaseVersion(home, version)) {
        traceOff("the runtime's release file does not give its version");
        return StringList();
    }
    if (javaFeatureRelease(version) < kFirstAutomaticArchiveRelease) {
        traceOff("the runtime is Java " + version + ", before 19");
        return StringList();
    }
    if (!hasBaseArchive(context.jvmLibraryPath)) {
        traceOff("the runtime has no base class-data archive beside its VM library");
        return StringList();
    }
    std::string folder = folderOnClassPath(classPath);
    if (!folder.empty()) {
        traceOff("the class path reaches the folder " + folder);
        return StringList();
    }
    std::string cacheFolder = getUserCacheFolder(context, true);
    if (cacheFolder.empty()) {
        traceOff("the user has no cache folder");
        return StringList();
    }
    const std::string archive = cacheFolder + platform::pathSeparator() + archiveFileName(context, classPath);
    // The VM writes the archive at exit, and fails the process when it
    // cannot: only one start at a time may ask for it.
    platform::FileLockHandle lock = platform::holdFileExclusively(archive + ".lock");
    if (!lock) {
        traceOff("another start holds " + archive + ", or its folder cannot be written");
        return StringList();
    }
    platform::PathType type = platform::pathType(archive);
    if (type == platform::PathType::folder ||
        (type == platform::PathType::file && !platform::fileIsWritable(archive))) {
        traceOff(archive + " cannot be written");
        return StringList();
    }
    trace([&] { return "class-data cache: " + archive; });
    context.classDataLock = std::move(lock);
    // The archive's own messages (a rebuilt or mismatched archive) are the
    // launcher's business, not the program's output.
    return StringList{"-XX:SharedArchiveFile=" + archive, "-XX:+AutoCreateSharedArchive", "-Xlog:cds*=off"};
}
