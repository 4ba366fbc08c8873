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
#include "vmhost/class_data_archive_name.h"
#include "vmhost/class_path_reach.h"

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

// The archives that JARs of an earlier stamp made: the VM refuses them now.
// Each goes under its lock, so that one that a running start uses stays.
void removeOutdatedArchives(const std::string& cacheFolder, const std::string& prefix, const std::string& current)
{
    // Without the prefix's last '-', the name the archives had before stamps.
    const StringList names = platform::fileNamesStartingWith(cacheFolder, prefix.substr(0, prefix.size() - 1));
    for (const std::string& name : outdatedArchiveNames(names, prefix, current)) {
        const std::string archive = cacheFolder + platform::pathSeparator() + name;
        platform::FileLockHandle lock = platform::holdFileExclusively(archive + ".lock");
        if (!lock) {
            trace([&] {
                return "class-data cache: kept the outdated archive " + archive + ", another start holds it";
            });
            continue;
        }
        if (platform::pathType(archive) != platform::PathType::missing && !platform::removeFile(archive)) {
            trace([&] { return "class-data cache: kept the outdated archive " + archive + ", it cannot be removed"; });
            continue;
        }
        if (!platform::removeHeldFile(std::move(lock), archive + ".lock")) {
            trace([&] { return "class-data cache: removed the outdated archive " + archive + ", kept its lock file"; });
            continue;
        }
        trace([&] { return "class-data cache: removed the outdated archive " + archive; });
    }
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
    const ClassPathReach reach = reachOfClassPath(classPath);
    if (!reach.folder.empty()) {
        traceOff("the class path reaches the folder " + reach.folder);
        return StringList();
    }
    std::string cacheFolder = getUserCacheFolder(context, true);
    if (cacheFolder.empty()) {
        traceOff("the user has no cache folder");
        return StringList();
    }
    const std::string prefix =
        archiveNamePrefix(context.modulePath.empty() ? std::string("tarn") : launcherBaseName(context.modulePath),
                          context.jvmLibraryPath, classPath, platform::currentDirectory());
    const std::string name = archiveFileName(prefix, stampsHash(reach.files));
    const std::string archive = cacheFolder + platform::pathSeparator() + name;
    // The VM writes the archive at exit, and fails the process when it
    // cannot: only one start at a time may ask for it.
    platform::FileLockHandle lock = platform::holdFileExclusively(archive + ".lock");
    if (!lock) {
        traceOff("another start holds " + archive + ", or its folder cannot be written");
        return StringList();
    }
    platform::PathType type = platform::pathType(archive);
    // VMs write their archives read-only, and then cannot replace them when
    // they are refused; nor would the check below let a later start use one.
    if (type == platform::PathType::file && !platform::makeFileWritable(archive)) {
        traceOff(archive + " is read-only and cannot be made writable");
        return StringList();
    }
    if (type == platform::PathType::folder ||
        (type == platform::PathType::file && !platform::fileIsWritable(archive))) {
        traceOff(archive + " cannot be written");
        return StringList();
    }
    if (type == platform::PathType::missing) {
        removeOutdatedArchives(cacheFolder, prefix, name);
        trace([&] { return "class-data cache: " + archive + " (missing: the VM is asked to write it at exit)"; });
    } else {
        trace([&] { return "class-data cache: " + archive; });
    }
    context.classDataLock = std::move(lock);
    // The archive's own messages (a rebuilt or mismatched archive) are the
    // launcher's business, not the program's output.
    return StringList{"-XX:SharedArchiveFile=" + archive, "-XX:+AutoCreateSharedArchive", "-Xlog:cds*=off"};
}
