#include "discovery/java_home.h"

#include <iterator>
#include <utility>

#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/java_home_layout.h"
#include "platform/library_machine.h"

bool pathExists(const std::string& path)
{
    return platform::findFirstMatches(path);
}

bool isJavaHome(const std::string& folder)
{
    return pathExists(folder + platform::javaHomeMarker());
}

std::string asJavaHome(const std::string& path)
{
    if (path.empty() || path.back() == platform::pathSeparator()) {
        return path;
    }
    return path + platform::pathSeparator();
}

ProbeOutcome probeJavaHome(const std::string& home, int vmType, std::string& vmLibrary, bool& isServerVm)
{
    using platform::VmKind;
    // The default order takes a server VM only from a home without another.
    static constexpr VmKind kDefaultOrder[] = {VmKind::client, VmKind::classic, VmKind::hotspot, VmKind::server,
                                               VmKind::jrockit};
    static constexpr VmKind kServerPreferredOrder[] = {VmKind::server, VmKind::client, VmKind::classic,
                                                       VmKind::hotspot, VmKind::jrockit};
    static constexpr VmKind kServerOnly[] = {VmKind::server};
    const VmKind* first = kDefaultOrder;
    const VmKind* last = std::end(kDefaultOrder);
    if (vmType == kVmTypeServerOnly) {
        first = kServerOnly;
        last = std::end(kServerOnly);
    } else if (vmType == kVmTypeServerPreferred) {
        first = kServerPreferredOrder;
        last = std::end(kServerPreferredOrder);
    }
    ProbeOutcome outcome = ProbeOutcome::noVmLibrary;
    for (const VmKind* kind = first; kind != last; ++kind) {
        std::string library = home + platform::vmLibraryPath(*kind);
        if (!pathExists(library)) {
            continue;
        }
        if (!platform::libraryFitsThisProcess(library)) {
            outcome = ProbeOutcome::wrongMachineType;
            continue;
        }
        vmLibrary = std::move(library);
        isServerVm = *kind == VmKind::server;
        return ProbeOutcome::found;
    }
    return outcome;
}

std::string probeJavaHome(const std::string& home, int vmType, bool& isServerVm)
{
    std::string library;
    probeJavaHome(home, vmType, library, isServerVm);
    return library;
}

std::string probeJavaHome(const std::string& home, int vmType)
{
    bool isServerVm = false;
    return probeJavaHome(home, vmType, isServerVm);
}

std::string javaHomeOfVmLibrary(const std::string& vmLibrary)
{
    using platform::VmKind;
    for (VmKind kind : {VmKind::server, VmKind::client, VmKind::classic, VmKind::hotspot, VmKind::jrockit}) {
        const std::string relative = platform::vmLibraryPath(kind);
        if (vmLibrary.size() > relative.size() &&
            vmLibrary.compare(vmLibrary.size() - relative.size(), relative.size(), relative) == 0) {
            return vmLibrary.substr(0, vmLibrary.size() - relative.size());
        }
    }
    return std::string();
}
