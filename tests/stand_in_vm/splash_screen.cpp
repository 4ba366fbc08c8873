// A stand-in for a Java runtime's splash screen library, for the launcher's
// end-to-end tests: it shows nothing, and records each call with its
// arguments in the stand-in VM's record (TARN_STAND_IN_VM_RECORD), in order:
//   splashLibrary <path>     the system loaded the library from <path>
//   SplashInit
//   SplashGetScaledImgNameMaxPstfixLen <file>
//   SplashGetScaledImageName <jar> <file>   (writes the scaled name into the
//                            caller's buffer, sized from the call above;
//                            "fault ..." when it is smaller)
//   SplashSetScaleFactor <factor>
//   SplashLoadFile <file>
//   SplashLoadMemory <size>
//   SplashSetFileJarName <file> <jar>
//   SplashClose
// A null text is recorded as "(null)"; a name is decoded as the runtime's
// library reads it, in the ANSI code page on Windows (UTF-8 on the host).
// "fault splash library unloaded" says that the library was unloaded after
// SplashInit while the process went on: the runtime's AWT finds the splash
// through this very module, so it must stay.
//
// As the runtime's library, SplashLoadFile opens the file by the name it is
// given and answers 0 when it cannot or when the file does not start as a
// PNG, GIF or JPEG image does. The screen's scale is 1 unless
// TARN_STAND_IN_SPLASH_SCALE says otherwise (such as 2 for 200 %); above 1,
// SplashGetScaledImageName writes "<name>@2x<extension>" (the factor's
// whole number) when that file exists beside the image, or, for an image in
// a JAR, whatever the JAR holds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment_variable.h"
#include "option_text.h"
#include "own_library.h"
#include "record.h"
#include "splash_exports.h"

namespace stand_in {

namespace {

bool initialised = false;

// The longest postfix the library adds to a name: the runtime's own also
// writes percentages ("@150pct").
[[maybe_unused]] const char* const maxPostfix = "@100pct";

std::string text(const char* value)
{
    return value == nullptr ? std::string("(null)") : optionTextAsUtf8(value);
}

[[maybe_unused]] std::string number(double value)
{
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%g", value);
    return formatted;
}

// Records the load as the library's first event.
struct LoadRecord {
    LoadRecord() { record("splashLibrary", ownLibraryPath()); }
} loadRecord;

}  // namespace

void libraryUnloadedWhileRunning()
{
    if (initialised) {
        record("fault", "splash library unloaded");
    }
}

}  // namespace stand_in

using stand_in::maxPostfix;
using stand_in::number;
using stand_in::record;
using stand_in::text;

void SplashInit()
{
    stand_in::initialised = true;
    record("SplashInit");
}

void SplashClose()
{
    record("SplashClose");
}

void SplashSetFileJarName(const char* fileName, const char* jarName)
{
    record("SplashSetFileJarName", text(fileName) + ' ' + text(jarName));
}

#if TARN_SPLASH_LOAD_ENTRY_POINTS
int SplashLoadFile(const char* fileName)
{
    record("SplashLoadFile", text(fileName));
    if (fileName == nullptr) {
        return 0;
    }
    std::FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) {
        return 0;
    }
    unsigned char start[8] = {};
    const std::size_t length = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool isPng = length >= sizeof png && std::memcmp(start, png, sizeof png) == 0;
    const bool isGif = length >= 4 && std::memcmp(start, "GIF8", 4) == 0;
    const bool isJpeg = length >= 3 && start[0] == 0xff && start[1] == 0xd8 && start[2] == 0xff;
    return isPng || isGif || isJpeg ? 1 : 0;
}

int SplashLoadMemory(void* data, int size)
{
    record("SplashLoadMemory", std::to_string(size));
    return data != nullptr && size > 0 ? 1 : 0;
}
#endif

#if TARN_SPLASH_SCALED_ENTRY_POINTS
void SplashSetScaleFactor(float scaleFactor)
{
    record("SplashSetScaleFactor", number(scaleFactor));
}

unsigned char SplashGetScaledImageName(const char* jarName, const char* fileName, float* scaleFactor, char* scaledName,
                                       std::size_t scaledNameSize)
{
    record("SplashGetScaledImageName", text(jarName) + ' ' + text(fileName));
    if (scaleFactor == nullptr || fileName == nullptr || scaledName == nullptr) {
        record("fault", "SplashGetScaledImageName without a name, scale or buffer");
        return 0;
    }
    // The caller sizes the buffer from SplashGetScaledImgNameMaxPstfixLen.
    if (scaledNameSize < std::strlen(fileName) + std::strlen(maxPostfix) + 1) {
        record("fault", "SplashGetScaledImageName with a buffer of " + std::to_string(scaledNameSize) + " bytes");
        return 0;
    }
    *scaleFactor = 1;
    const std::string scaleText = stand_in::environmentVariable("TARN_STAND_IN_SPLASH_SCALE");
    const int scale = scaleText.empty() ? 1 : std::atoi(scaleText.c_str());
    if (scale <= 1) {
        return 0;
    }
    std::string name = fileName;
    const std::size_t dot = name.find_last_of('.');
    const std::size_t separator = name.find_last_of("/\\");
    const std::size_t stem = dot == std::string::npos || (separator != std::string::npos && dot < separator)
                                 ? name.size()
                                 : dot;
    name.insert(stem, "@" + std::to_string(scale) + "x");
    if (jarName == nullptr) {
        std::FILE* file = std::fopen(name.c_str(), "rb");
        if (file == nullptr) {
            return 0;
        }
        std::fclose(file);
    }
    *scaleFactor = static_cast<float>(scale);
    std::memcpy(scaledName, name.c_str(), name.size() + 1);
    return 1;
}

int SplashGetScaledImgNameMaxPstfixLen(const char* fileName)
{
    record("SplashGetScaledImgNameMaxPstfixLen", text(fileName));
    return static_cast<int>(std::strlen(maxPostfix));
}
#endif
