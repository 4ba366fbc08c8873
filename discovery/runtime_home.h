// An installation folder as installers name it: the folder itself for a
// runtime of Java 9 or later, a development kit whose runtime lies in its
// "jre" folder for Java 8; and the version its release file states.
#pragma once

#include <functional>
#include <string>

#include "discovery/java_home.h"

// The file system as the search sees an installation folder. Tests put
// answers of their own in place of the real files.
struct HomeInspector {
    // probeJavaHome's answer for a Java home (ending with a separator);
    // `isServerVm` is set when a VM library is found.
    std::function<ProbeOutcome(const std::string& home, int vmType, bool& isServerVm)> probe;
    // The JAVA_VERSION of the release file in `home`; false when there is none.
    std::function<bool(const std::string& home, std::string& version)> releaseVersion;
};

// The inspector of the real files.
const HomeInspector& fileSystemInspector();

// The Java home that the installation folder `folder` (ending with a
// separator) offers: the folder when it holds a VM library for `vmType`,
// else its "jre" folder when that does, else empty. `isServerVm` is set
// only when a home is found.
std::string installedJavaHome(const std::string& folder, int vmType, const HomeInspector& inspector,
                              bool& isServerVm);

// JAVA_VERSION of the release file (lines of KEY="value") in `home`, without
// its quotes; false when the file or the key is missing or the value empty.
bool readReleaseVersion(const std::string& home, std::string& version);
