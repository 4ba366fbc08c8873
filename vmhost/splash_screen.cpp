#include "vmhost/splash_screen.h"

#include <cstddef>
#include <cstdio>
#include <string>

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
#include "vmhost/vm_option_spelling.h"

namespace {

// The library's exports, as the runtime declares them.
using SplashInitFunction = void (*)();
using SplashLoadFileFunction = int (*)(const char* fileName);
using SplashSetFileJarNameFunction = void (*)(const char* fileName, const char* jarName);
// Since Java 9: writes the name of the image for the screen's scale
// (name@2x.png) into the caller's buffer and answers true when there is one.
// The buffer holds the name and the longest postfix the library may add.
using SplashGetScaledImageNameFunction = unsigned char (*)(const char* jarName, const char* fileName,
                                                          float* scaleFactor, char* scaledName,
                                                          std::size_t scaledNameSize);
using SplashGetScaledImgNameMaxPstfixLenFunction = int (*)(const char* fileName);
using SplashSetScaleFactorFunction = void (*)(float scaleFactor);

struct SplashFunctions {
    SplashInitFunction init = nullptr;
    SplashLoadFileFunction loadFile = nullptr;
    SplashSetFileJarNameFunction setFileJarName = nullptr;
    // All or none: runtimes before Java 9 have no HiDPI entry points.
    SplashGetScaledImageNameFunction scaledImageName = nullptr;
    SplashGetScaledImgNameMaxPstfixLenFunction maxPostfixLength = nullptr;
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
    found.maxPostfixLength = reinterpret_cast<SplashGetScaledImgNameMaxPstfixLenFunction>(
        platform::librarySymbol(library, "SplashGetScaledImgNameMaxPstfixLen"));
    found.setScaleFactor =
        reinterpret_cast<SplashSetScaleFactorFunction>(platform::librarySymbol(library, "SplashSetScaleFactor"));
    if (found.scaledImageName == nullptr || found.maxPostfixLength == nullptr || found.setScaleFactor == nullptr) {
        found.scaledImageName = nullptr;
        found.maxPostfixLength = nullptr;
        found.setScaleFactor = nullptr;
    }
    functions = found;
    return true;
}

// The library reads names in the ANSI code page, as the VM reads its
// options: the path as it stands, or its short form.
bool imageNameInCodePage(const std::string& path, std::string& out)
{
    const CodePageSpelling& spelling = systemSpelling();
    std::string shortForm;
    return spelling.codePageText(path, out) ||
           (spelling.shortPath(path, shortForm) && spelling.codePageText(shortForm, out));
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
    std::string imageName;
    if (!imageNameInCodePage(image, imageName)) {
        trace([&] { return "splash image " + image + " cannot be named in the code page: no splash screen"; });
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
    std::string shown = imageName;
    if (splash.scaledImageName != nullptr) {
        float scale = 1.0F;
        const int postfix = splash.maxPostfixLength(imageName.c_str());
        std::string scaled(imageName.size() + static_cast<std::size_t>(postfix > 0 ? postfix : 0) + 1, '\0');
        if (splash.scaledImageName(nullptr, imageName.c_str(), &scale, &scaled[0], scaled.size()) != 0) {
            shown = scaled.c_str();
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
    // No JAR: AWT makes a jar: URL of any name given, even an empty one.
    splash.setFileJarName(imageName.c_str(), nullptr);
    trace([&] { return "splash screen shows " + shown; });
}
