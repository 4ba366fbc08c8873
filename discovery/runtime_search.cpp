#include "discovery/runtime_search.h"

#include "base/launcher_context.h"
#include "base/trace.h"
#include "config/config_file_location.h"
#include "discovery/java_home.h"
#include "discovery/registry_report.h"
#include "discovery/registry_search.h"
#include "discovery/runtime_home.h"
#include "discovery/search_trace.h"
#include "platform/environment.h"
#include "platform/file_names.h"

bool runtimeBesideLauncher(const LauncherContext& context, std::string& javaHome)
{
    const std::string& launcherPath = context.modulePath;
    std::string::size_type separator = launcherPath.rfind(platform::pathSeparator());
    if (separator == std::string::npos) {
        return false;
    }
    std::string folder = launcherPath.substr(0, separator + 1);
    std::string jre = folder + "jre" + platform::pathSeparator();
    // Without a Java home here the launcher's own folder is probed, by its
    // full path: an empty home would probe the current directory, which may
    // be anybody's folder.
    javaHome = !isJavaHome(folder) && isJavaHome(jre) ? jre : folder;
    return true;
}

bool runtimeInJavaHome(const LauncherContext& context, std::string& javaHome)
{
    std::string folder = platform::environmentVariable("JAVA_HOME");
    // set JAVA_HOME="C:\Program Files\Java\jdk-17" keeps its quotes in the value.
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') {
        folder = folder.substr(1, folder.size() - 2);
    }
    if (folder.empty()) {
        return false;
    }
    // It names a development kit as often as a runtime, of Java 8 too.
    bool isServerVm = false;
    std::string home = installedJavaHome(asJavaHome(folder), context.jvmType, fileSystemInspector(), isServerVm);
    if (home.empty()) {
        return false;
    }
    javaHome = home;
    return true;
}

namespace {

// Probes one place of the search, and says in the trace what it found.
bool takeLibraryFrom(LauncherContext& context, const char* place, const std::string& home)
{
    std::string library;
    bool isServerVm = false;
    ProbeOutcome outcome = probeJavaHome(home, context.jvmType, library, isServerVm);
    trace([&] { return probeTraceLine(place, home, outcome, library); });
    if (outcome != ProbeOutcome::found) {
        return false;
    }
    context.jvmLibraryPath = library;
    return true;
}

}  // namespace

bool locateRuntime(LauncherContext& context)
{
    // Version, kind and vendor limits apply to registered runtimes only.
    if (!context.configuredJrePath.empty() &&
        takeLibraryFrom(context, "JRE Path", asJavaHome(context.configuredJrePath))) {
        return true;
    }
    std::string home;
    if (runtimeBesideLauncher(context, home) && takeLibraryFrom(context, "beside the launcher", home)) {
        return true;
    }
    if (context.useJavaHome) {
        if (!runtimeInJavaHome(context, home)) {
            trace([] { return std::string("JAVA_HOME: no Java home with a VM library"); });
        } else if (takeLibraryFrom(context, "JAVA_HOME", home)) {
            return true;
        }
    }
    // The report is made only for the trace.
    RegistrySearchReport report;
    const bool registered = searchRegistry(context, home, traceEnabled() ? &report : nullptr);
    if (registered && takeLibraryFrom(context, "registry's choice", home)) {
        return true;
    }
    trace([] { return std::string("no runtime found"); });
    context.jvmLibraryPath.clear();
    return false;
}
