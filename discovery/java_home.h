// Which VM library of a Java home to load, by the configured VM type.
#pragma once

#include <string>

// VM types of "JVM Type".
constexpr int kVmTypeDefault = 0;
constexpr int kVmTypeServerOnly = 1;
constexpr int kVmTypeServerPreferred = 2;

// True when a search for exactly `path` finds a file or folder.
bool pathExists(const std::string& path);

// True when `folder` (a Java home: empty or ending with a separator) holds
// the Java home marker, whether or not it holds a VM library.
bool isJavaHome(const std::string& folder);

// `path` with a final separator, unless it is empty or has one.
std::string asJavaHome(const std::string& path);

// What a probe of a Java home found.
enum class ProbeOutcome {
    found,
    // No VM library that `vmType` allows is there.
    noVmLibrary,
    // The VM libraries that `vmType` allows are there, but each is built for
    // another machine than this process (a 32-bit VM in a 64-bit launcher, or
    // the reverse), so none of them could be loaded.
    wrongMachineType,
};

// Looks for the VM library of `home` for `vmType`, in the type's order of VM
// kinds; a library built for another machine counts as absent, and the next
// kind is tried. When one is found, `vmLibrary` is its path and
// `isServerVm` says whether it is the server VM; otherwise both are left as
// the caller set them.
ProbeOutcome probeJavaHome(const std::string& home, int vmType, std::string& vmLibrary, bool& isServerVm);

// The same, giving the VM library's path, or empty when none fits.
std::string probeJavaHome(const std::string& home, int vmType, bool& isServerVm);
std::string probeJavaHome(const std::string& home, int vmType);

// The Java home (ending with a separator) whose VM library of some kind
// `vmLibrary` is; empty when the path is not laid out as a home's library.
std::string javaHomeOfVmLibrary(const std::string& vmLibrary);
