#include "vmhost/vm_environment.h"

#include "base/launcher_context.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/text_conversion.h"

namespace {

// The position of the last path separator, never the second byte of a
// double-byte character; npos when there is none.
std::string::size_type lastSeparator(const std::string& text)
{
    const char separator = platform::pathSeparator();
    std::string::size_type last = std::string::npos;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (platform::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == separator) {
            last = i;
        }
    }
    return last;
}

// The launcher's folder with its trailing separator.
std::string launcherDirectory(const std::string& modulePath)
{
    std::string::size_type separator = lastSeparator(modulePath);
    return separator == std::string::npos ? std::string() : modulePath.substr(0, separator + 1);
}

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
        std::string::size_type separator = lastSeparator(text);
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
        appendListSeparatorUnlessEnding(libraryPath);
        libraryPath += launcherDirectory(context.modulePath);
        libraryPath += listSeparator;
        libraryPath += '.';
        libraryPath += listSeparator;
        libraryPath += searchPathReference();
        libraryPath += listSeparator;
        libraryPath += home;
        libraryPath += platform::pathSeparator();
        libraryPath += "lib";
        expandEnvironment(libraryPath);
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
