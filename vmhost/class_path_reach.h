// What a class path reaches, followed from JAR to JAR through the manifests'
// Class-Path. A VM that writes a class-data archive at exit ends the process
// with a failure when a folder on it holds files, so the archive is asked for
// only when there is none; and the VM refuses an archive once any JAR on it
// has changed, so the archive's name follows their stamps.
#pragma once

#include <string>

#include "base/string_list.h"

struct ClassPathReach {
    // The first folder reached, or empty when there is none: an entry that
    // is a folder (an empty entry stands for the working folder, as it does
    // for the VM's class loader), or a folder that a manifest names. A name
    // in a manifest that cannot be looked at safely counts as one too.
    std::string folder;
    // Every other path reached, once each, in the order the class loader
    // opens them: the JARs, and the paths where nothing is (yet), whose
    // appearance changes the class path too. Complete only without a folder.
    StringList files;
};

// One walk of the class path: the entries, then each JAR's manifest, breadth
// first, up to the first folder.
ClassPathReach reachOfClassPath(const std::string& classPath);
