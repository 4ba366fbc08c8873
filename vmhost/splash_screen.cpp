#include "vmhost/splash_screen.h"

#include <cstdio>

#include "base/launcher_context.h"
#include "base/trace.h"
#include "config/config_names.h"
#include "config/config_source.h"
#include "platform/dynamic_library.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/java_home_layout.h"
#include "platform/last_error.h"
#include "platform/silenced_error_output.h"
#include "vmhost/launcher_relative_paths.h"
#include "vmhost/vm_environment.h"

namespace {

// The library's exports, as the runtime declares them.
using SplashInitFunction = void (*)();
using SplashLoadFileFunction = int (*)(const char* fileName);
using SplashSetFileJarNameFunction = void (*)(const char* fileName, const char* jarName);
using SplashGetScaledImageNameFunction = char* (*)(const char* jarName, const char* fileName, float* scaleFactor);
using SplashSetScaleFactorFunction = void (*)(float scaleFactor);

struct SplashFunctions {
    SplashInitFunction init = nullptr;
    SplashLoadFileFunction loadFile = nullptr;
    SplashSetFileJarNameFunction setFileJarName = nullptr;
    // Both or neither: runtimes before Java 9 have no HiDPI entry points.
    SplashGetScaledImageNameFunction scaledImageName = nullptr;
    SplashSetScaleFactorFunction setScaleFactor = nullptr;
};

template <typename Function>
bool findExport(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(platform::librarySymbol(library, name));
    if (function == nullptr) {
        trace([&] { return std::string("splash screen library lacks ") + name + ": no splash screen"; });
        return false;
    }
    return true;
}

bool findSplashFunctions(void* library, SplashFunctions& functions)
{
    SplashFunctions found;
    if (!findExport(library, "SplashInit", found.init) || !findExport(library, "SplashLoadFile", found.loadFile) ||
        !findExport(library, "SplashSetFileJarName", found.setFileJarName)) {
        return false;
    }
    found.scaledImageName = reinterpret_cast<SplashGetScaledImageNameFunction>(
        platform::librarySymbol(library, "SplashGetScaledImageName"));
    found.setScaleFactor =
        reinterpret_cast<SplashSetScaleFactorFunction>(platform::librarySymbol(library, "SplashSetScaleFactor"));
    if (found.scaledImageName == nullptr || found.setScaleFactor == nullptr) {
        found.scaledImageName = nullptr;
        found.setScaleFactor = nullptr;
    }
    functions = found;
    return true;
}

}  // namespace

std::string splashImagePath(const LauncherContext& context, const std::string& configured)
{
    if (configured.empty()) {
        return configured;
    }
    std::string path = configured;
    expandEnvironment(path);
    if (platform::isRelativePath(path)) {
        path = launcherFolder(context.modulePath) + path;
    }
    return path;
}

void showSplashScreen(const LauncherContext& context)
{
    const std::string image = splashImagePath(
        context, lookupValue(*context.configuration, ansi(names::application::kSection),
                             ansi(names::application::kSplashImage)));
    if (image.empty()) {
        return;
    }
    // The library would fail on it just the same, but could not say why.
    if (!platform::openFileForReading(image)) {
        std::uint32_t error = platform::lastErrorCode();
        trace([&] {
            return "splash image " + image + " cannot be read (error " + std::to_string(error) +
                   "): no splash screen";
        });
        return;
    }
    const std::string library = cutPathTail(context.jvmLibraryPath, 3) + platform::pathSeparator() +
                                platform::splashLibraryPath();
    trace([&] { return "splash screen library " + library; });
    // Kept for the life of the process: the runtime's AWT uses the same module.
    void* handle = platform::loadLibrary(library);
    if (handle == nullptr) {
        std::uint32_t error = platform::lastErrorCode();
        trace([&] {
            return "splash screen library not loaded (error " + std::to_string(error) + "): no splash screen";
        });
        return;
    }
    SplashFunctions splash;
    if (!findSplashFunctions(handle, splash)) {
        return;
    }
    splash.init();
    std::string shown = image;
    if (splash.scaledImageName != nullptr) {
        float scale = 1.0F;
        // Allocated by the runtime's C library, which need not be the
        // launcher's: it is left to the process's end (a few bytes, once).
        const char* scaled = splash.scaledImageName(nullptr, image.c_str(), &scale);
        if (scaled != nullptr) {
            shown = scaled;
            splash.setScaleFactor(scale);
            trace([&] {
                char factor[32];
                std::snprintf(factor, sizeof factor, "%g", static_cast<double>(scale));
                return "splash image " + shown + " for the screen's scale " + factor;
            });
        }
    }
    bool loaded = false;
    {
        // The runtime's image decoders print their own complaint about a
        // damaged image; here it only means no splash screen.
        platform::SilencedErrorOutput silenced;
        loaded = splash.loadFile(shown.c_str()) != 0;
    }
    if (!loaded) {
        trace([&] { return "splash image " + shown + " not shown: the splash screen library cannot show it"; });
        return;
    }
    splash.setFileJarName(image.c_str(), nullptr);
    trace([&] { return "splash screen shows " + shown; });
}
