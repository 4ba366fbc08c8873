// The Java runtimes registered in the machine's registry: every key of the
// two tables (runtime_registries.h) read the same way, each entry judged by
// one set of rules (version limits, kind, vendor, favoured, one folder
// once), then ranked and selected.
#pragma once

#include <string>
#include <vector>

#include "base/version_number.h"
#include "discovery/registry_report.h"
#include "discovery/runtime_home.h"
#include "discovery/runtime_registries.h"
#include "platform/registry.h"

struct LauncherContext;

struct RuntimeCandidate {
    VersionNumber version;
    std::string javaHome;  // as probed, with a final separator
    bool isServerVm = false;
    bool favored = false;  // of a wanted kind and a favoured vendor
};

using CandidateList = std::vector<RuntimeCandidate>;

// The selected runtime's Java home, or false when no candidate survives.
// With "Runtime Registries" set to all, the builders' keys and the user's
// root follow the four keys. `report`, when given, receives every key and
// entry met and what became of it.
bool searchRegistry(const LauncherContext& context, std::string& javaHome, RegistrySearchReport* report = nullptr);

// Whether "JVM Source" and "VM Provider" let any runtime of `layout` through.
bool layoutIsSearched(const LauncherContext& context, const RegistryLayout& layout);

// Whether the runtime that `subkey` of `layout` names is a development kit.
bool entryIsJdk(const RegistryLayout& layout, const std::string& subkey);

// What the registry holds of one runtime of a layout.
struct RegisteredEntry {
    std::string subkey;
    bool hasHome = false;  // the home value could be read
    std::string home;
};

// The entries of `layout` under `root`, in the registry's order; false when
// its key cannot be opened.
bool readRegisteredEntries(platform::RegistryRoot root, const RegistryLayout& layout,
                           std::vector<RegisteredEntry>& entries);

struct EntryJudgement {
    EntryOutcome outcome = EntryOutcome::candidate;
    RuntimeCandidate candidate;  // version and javaHome filled as far as the entry got
    std::string home;            // the home value, once the judgement got as far as reading it
};

// What becomes of one entry by the context's limits, with the files as
// `inspector` sees them. It does not compare folders with other candidates.
EntryJudgement judgeRegisteredEntry(const LauncherContext& context, const RegistryLayout& layout,
                                    const RegisteredEntry& entry, const HomeInspector& inspector);

// Appends the candidates of `layout` under `root`. With `onePerFolder`, a
// runtime whose folder is a candidate's already adds nothing but its
// version, when that is higher.
void collectFromLayout(const LauncherContext& context, platform::RegistryRoot root, const RegistryLayout& layout,
                       CandidateList& candidates, const HomeInspector& inspector, RegistrySearchReport* report,
                       bool onePerFolder);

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
