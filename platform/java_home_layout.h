// Where a Java runtime keeps its VM libraries, its splash-screen library and
// the file that marks a folder as a Java home, relative to the home, in this system's spelling.
#pragma once

namespace platform {

enum class VmKind { server, client, classic, hotspot, jrockit };

// The VM library of `kind`, relative to the home.
[[nodiscard]] const char* vmLibraryPath(VmKind kind);

// The file whose presence makes a folder a Java home.
[[nodiscard]] const char* javaHomeMarker();

// The runtime's splash-screen library, relative to the home: the module
// that the runtime's AWT finds the splash screen through.
[[nodiscard]] const char* splashLibraryPath();

}  // namespace platform
