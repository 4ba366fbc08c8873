// The runtime's own splash screen, shown before the VM is created when
// [Application] "Splash Image" names an image (PNG, GIF or JPEG).
//
// The image goes to the chosen runtime's splash library, loaded by its full
// path in the runtime's home (platform::splashLibraryPath()): the runtime's
// AWT finds the splash screen through that very module, so that
// java.awt.SplashScreen can update and close it. The library is never
// unloaded. Its functions use the C calling convention, take names in the
// ANSI code page (the image's short form where the code page cannot write
// it; no splash screen where neither can), and are called in
// this order:
//   1. the library is loaded;
//   2. SplashInit();
//   3. when the library has them (Java 9 and later):
//      SplashGetScaledImgNameMaxPstfixLen(image) to size a buffer, then
//      SplashGetScaledImageName(nullptr, image, &scale, buffer, size), which
//      writes name@2x.png when the screen's scale wants it and the file is
//      beside the image, and for that name SplashSetScaleFactor(scale);
//   4. SplashLoadFile(the scaled name, or the image);
//   5. SplashSetFileJarName(image, nullptr), so that SplashScreen.getImageURL()
//      names the configured image as a file: URL (an empty JAR name, "",
//      would make it a jar: URL of the working folder).
// The splash screen is never a reason to fail: without the library, without
// its functions, or with an image it cannot show, the program starts without
// one, nothing is printed, and the trace says why.
#pragma once

#include <string>

struct LauncherContext;

// The configured image's path: environment references expanded, and a
// relative path taken from the launcher's folder. Empty for an empty value.
std::string splashImagePath(const LauncherContext& context, const std::string& configured);

// Shows the configured image as the runtime's splash screen; nothing when
// the key is not set. Needs the chosen VM library loaded (the splash
// library depends on the runtime's own libraries).
void showSplashScreen(const LauncherContext& context);
