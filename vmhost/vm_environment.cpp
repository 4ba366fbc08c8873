#include "vmhost/vm_environment.h"

#include "base/launcher_context.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "vmhost/launcher_relative_paths.h"

namespace {

void appendListSeparatorUnlessEnding(std::string& text)
{
    const char separator = platform::searchPathSeparator();
    if (text.empty() || text.back() != separator) {
        text += separator;
    }
}

// The search path as a reference, expanded to the process's own value.
std::string searchPathReference()
{
    return std::string("%") + platform::searchPathVariable() + "%";
}

}  // namespace

void expandEnvironment(std::string& text)
{
    std::string expanded;
    if (platform::expandEnvironmentReferences(text, expanded)) {
        text = std::move(expanded);
    }
}

std::string cutPathTail(const std::string& path, int count)
{
    std::string text = path;
    for (int pass = 0; pass < count; ++pass) {
        std::string::size_type separator = lastPathSeparator(text);
        if (separator != std::string::npos) {
            text.erase(separator);
        }
    }
    return text;
}

void prepareEnvironment(LauncherContext& context)
{
    const char listSeparator = platform::searchPathSeparator();
    const std::string home = cutPathTail(context.jvmLibraryPath, 3);
    // Failures to set a variable leave the VM to its defaults; nothing to report.
    platform::setEnvironmentVariable("TARN_JVM_PATH", context.jvmLibraryPath);
    platform::setEnvironmentVariable("TARN_JVM_HOME", home);

    if (!context.libraryPath.empty()) {
        // Expanded before the search path changes, so the old one is meant.
        std::string libraryPath = context.libraryPath;
        std::string launcherPart = launcherFolder(context.modulePath);
        launcherPart += listSeparator;
        launcherPart += '.';
        launcherPart += listSeparator;
        launcherPart += searchPathReference();
        launcherPart += listSeparator;
        launcherPart += home;
        launcherPart += platform::pathSeparator();
        launcherPart += "lib";
        if (context.pathsRelativeToLauncher) {
            // The configured entries are resolved as expanded, so each part
            // is expanded on its own, once.
            expandEnvironment(libraryPath);
            libraryPath = resolvedPathList(context, libraryPath);
            expandEnvironment(launcherPart);
            appendListSeparatorUnlessEnding(libraryPath);
            libraryPath += launcherPart;
        } else {
            appendListSeparatorUnlessEnding(libraryPath);
            libraryPath += launcherPart;
            expandEnvironment(libraryPath);
        }
        context.vmOptions.push_back("-Djava.library.path=" + libraryPath);
    }

    // The runtime's folder of programs, so that the VM library's own
    // dependencies are found.
    std::string searchPath;
    if (!context.systemPath.empty()) {
        searchPath = context.systemPath;
        appendListSeparatorUnlessEnding(searchPath);
    }
    searchPath += searchPathReference();
    searchPath += listSeparator;
    searchPath += cutPathTail(context.jvmLibraryPath, 2);
    expandEnvironment(searchPath);
    platform::setEnvironmentVariable(platform::searchPathVariable(), searchPath);
}
