// The exports of a Java runtime's splash screen library (splashscreen.dll,
// libsplashscreen.so), with the runtime's own C declarations: plain C calls,
// no JNICALL (so __cdecl on 32-bit Windows, whose names stay undecorated).
// TARN_STAND_IN_EXPORT comes from the build. The scaled entry points came
// with Java 9 and are left out of the variant built without
// TARN_SPLASH_SCALED_ENTRY_POINTS; the variant built without
// TARN_SPLASH_LOAD_ENTRY_POINTS lacks the calls that load an image.
#pragma once

#include <cstddef>

extern "C" {

TARN_STAND_IN_EXPORT void SplashInit();
TARN_STAND_IN_EXPORT void SplashClose();
TARN_STAND_IN_EXPORT void SplashSetFileJarName(const char* fileName, const char* jarName);
#if TARN_SPLASH_LOAD_ENTRY_POINTS
TARN_STAND_IN_EXPORT int SplashLoadFile(const char* fileName);
TARN_STAND_IN_EXPORT int SplashLoadMemory(void* data, int size);
#endif
#if TARN_SPLASH_SCALED_ENTRY_POINTS
TARN_STAND_IN_EXPORT void SplashSetScaleFactor(float scaleFactor);
TARN_STAND_IN_EXPORT unsigned char SplashGetScaledImageName(const char* jarName, const char* fileName, float* scaleFactor,
                                                           char* scaledName, std::size_t scaledNameSize);
TARN_STAND_IN_EXPORT int SplashGetScaledImgNameMaxPstfixLen(const char* fileName);
#endif
}
