// The Java runtimes registered in the machine's registry: collected from the
// vendors' keys, filtered by version, kind and vendor, ranked and selected.
#pragma once

#include <string>
#include <vector>

#include "base/version_number.h"
#include "platform/registry.h"

struct LauncherContext;
struct RegistrySearchReport;

struct RuntimeCandidate {
    VersionNumber version;
    std::string javaHome;  // as probed, with a final separator
    bool isServerVm = false;
    bool favored = false;  // of a wanted kind and a favoured vendor
};

using CandidateList = std::vector<RuntimeCandidate>;

// One vendor's key of registered runtimes, and whom it serves.
struct RuntimeKey {
    const char* path;  // with its final backslash
    bool isJdk;
    bool isSun;
    platform::RegistryRoot root = platform::RegistryRoot::localMachine;
};

// The four keys, in the order in which they are searched.
const std::vector<RuntimeKey>& runtimeKeys();

// Whether the context's flags let `key` be searched.
bool keyIsSearched(const LauncherContext& context, const RuntimeKey& key);

// The selected runtime's Java home, or false when no candidate survives.
// With "Runtime Registries" set to all, the other builders' keys and the
// user's root follow the four keys (runtime_registries.h). `report`, when
// given, receives every key and entry met and what became of it.
bool searchRegistry(const LauncherContext& context, std::string& javaHome, RegistrySearchReport* report = nullptr);

// Appends the runtimes of `key` that pass the version limits and hold a VM
// library. With `onePerFolder`, a runtime whose folder is a candidate's
// already adds nothing but its version, when that is higher.
void collectFromKey(const LauncherContext& context, const RuntimeKey& key, CandidateList& candidates,
                    RegistrySearchReport* report = nullptr, bool onePerFolder = false);

// Reads and probes one registered runtime: true with its Java home and
// whether the library found is a server VM.
bool acceptRegistryEntry(const LauncherContext& context, const RuntimeKey& key, const std::string& subkey,
                         std::string& javaHome, bool& isServerVm);

// The text of string value `name` of `key` up to its first NUL, never
// beyond its data, whatever its registry type; false when it cannot be read.
bool readRegistryText(const platform::RegistryKey& key, const std::string& name, std::string& text);

// Appends `candidate`, or, when a candidate of the same folder is there
// already, only raises that one's version to the new one's and favours it
// when either is. False in that case.
bool addCandidateOncePerFolder(CandidateList& candidates, const RuntimeCandidate& candidate);

// Orders the list, stably: favoured first (when sources are favoured),
// server VMs first (under "favor_server"), then the higher version first.
void rankCandidates(CandidateList& candidates, const LauncherContext& context);

// The first ranked candidate that matches a preferred version, in the
// order of the preferences, or else the first ranked one.
bool selectCandidate(const LauncherContext& context, CandidateList candidates, std::string& javaHome);
