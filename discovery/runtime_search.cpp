#include "discovery/runtime_search.h"

#include "config/config_file_location.h"
#include "discovery/java_home.h"
#include "discovery/registry_search.h"
#include "launch/launcher_context.h"
#include "platform/file_names.h"

bool runtimeBesideLauncher(const LauncherContext&, std::string& javaHome)
{
    std::string launcherPath;
    if (!getModulePath(launcherPath)) {
        return false;
    }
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

bool locateRuntime(LauncherContext& context)
{
    // Version, kind and vendor limits apply to registered runtimes only.
    if (!context.configuredJrePath.empty()) {
        context.jvmLibraryPath = probeJavaHome(asJavaHome(context.configuredJrePath), context.jvmType);
        if (!context.jvmLibraryPath.empty()) {
            return true;
        }
    }
    std::string home;
    if (runtimeBesideLauncher(context, home)) {
        context.jvmLibraryPath = probeJavaHome(home, context.jvmType);
        if (!context.jvmLibraryPath.empty()) {
            return true;
        }
    }
    if (searchRegistry(context, home)) {
        context.jvmLibraryPath = probeJavaHome(home, context.jvmType);
        if (!context.jvmLibraryPath.empty()) {
            return true;
        }
    }
    context.jvmLibraryPath.clear();
    return false;
}
