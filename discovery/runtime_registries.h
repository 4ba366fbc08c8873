// The registry keys where installers list Java runtimes, as two tables of
// one row type: the long-standing JavaSoft and JRockit keys, always
// searched, and the keys that other builders' installers (and Oracle's since
// Java 9) write, searched when "Runtime Registries" is "all": machine-wide
// first and then for the current user (where per-user installs register),
// together with the user's own copy of the JavaSoft keys.
#pragma once

#include <vector>

enum class RuntimeKind {
    jdk,
    jre,
    byName,  // the key holds both; a subkey named with "jre" is a runtime environment
};

// One key of registered runtimes: a subkey per installed runtime, whose home
// value (in the subkey, or further below it) names its folder.
struct RegistryLayout {
    const char* path;       // with its final backslash
    const char* below;      // from the runtime's subkey to the key holding the value ("hotspot\MSI"), or ""
    const char* homeValue;  // "JavaHome", "Path" or "InstallationPath"
    RuntimeKind kind;
    bool isSun;  // the vendor for "VM Provider": Sun, or else JRockit
    // The long-standing keys: the subkey's name is the version, judged
    // before anything else of the entry; the home value names the Java home
    // itself (a development kit's runtime lies in its "jre" folder). The
    // builders' entries name an installation folder instead, probed as it
    // is or its "jre" folder when only that holds a VM library (a Java 8
    // development kit), and their version is the JAVA_VERSION of the
    // folder's release file, else the subkey's name.
    bool longStanding;
};

// The four long-standing keys, in the order in which they are searched.
const std::vector<RegistryLayout>& runtimeKeys();

// The JavaSoft development kit and runtime environment keys: the ones of
// `runtimeKeys` that a user's root may hold too.
const std::vector<RegistryLayout>& userRuntimeKeys();

// The builders' keys, in the order in which they are searched in each root.
const std::vector<RegistryLayout>& registryLayouts();
