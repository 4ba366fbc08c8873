#include "discovery/runtime_home.h"

#include "discovery/java_home.h"
#include "platform/file_names.h"
#include "platform/portable/release_file.h"

const HomeInspector& fileSystemInspector()
{
    static const HomeInspector inspector{
        [](const std::string& home, int vmType, bool& isServerVm) {
            std::string library;
            return probeJavaHome(home, vmType, library, isServerVm);
        },
        readReleaseVersion};
    return inspector;
}

std::string installedJavaHome(const std::string& folder, int vmType, const HomeInspector& inspector,
                              bool& isServerVm)
{
    bool server = false;
    if (inspector.probe(folder, vmType, server) == ProbeOutcome::found) {
        isServerVm = server;
        return folder;
    }
    // A Java 8 development kit keeps its VM in its own runtime folder.
    std::string jre = folder + "jre" + platform::pathSeparator();
    if (inspector.probe(jre, vmType, server) == ProbeOutcome::found) {
        isServerVm = server;
        return jre;
    }
    return std::string();
}

bool readReleaseVersion(const std::string& home, std::string& version)
{
    return platform::portable::releaseFileJavaVersion(home + "release", version);
}
