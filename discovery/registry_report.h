// What the registry search made of every key and every registered runtime it
// met: the one place that says why an entry was dropped.
#pragma once

#include <string>
#include <vector>

#include "base/version_number.h"
#include "platform/registry.h"

enum class KeyOutcome {
    searched,
    missing,     // the key cannot be opened
    notAllowed,  // "JVM Source" or "VM Provider" leaves it out
};

enum class EntryOutcome {
    candidate,
    aboveMaximum,
    belowMinimum,
    noHomeValue,     // the entry's key or its home value is missing or empty
    noVmLibrary,     // the home holds no VM library for the "JVM Type"
    wrongMachineType,  // its VM libraries are built for another machine than the launcher
    kindNotAllowed,  // a kit or runtime environment that "JVM Source" leaves out
    sameFolder,      // the folder of an earlier candidate
};

struct KeyReport {
    platform::RegistryRoot root;
    std::string path;  // with its final backslash
    KeyOutcome outcome;
};

struct EntryReport {
    platform::RegistryRoot root;
    std::string key;     // the key that lists it, with its final backslash
    std::string subkey;   // the entry's name in that key
    std::string homeKey;  // the key that holds its home value (below the subkey for some builders)
    std::string home;     // the home value's text; empty when there is none or it was not read
    VersionNumber version;
    std::string javaHome;  // the Java home probed, when the entry got that far
    EntryOutcome outcome;
};

// In search order.
struct RegistrySearchReport {
    std::vector<KeyReport> keys;
    std::vector<EntryReport> entries;
};
