#include "discovery/registry_search.h"

#include <algorithm>
#include <cstdint>

#include "base/launcher_context.h"
#include "base/trace.h"
#include "discovery/java_home.h"
#include "discovery/registry_report.h"
#include "discovery/runtime_home.h"
#include "discovery/runtime_registries.h"
#include "discovery/search_trace.h"
#include "platform/file_names.h"
#include "platform/registry.h"

namespace {

constexpr char kJavaHomeValue[] = "JavaHome";
constexpr char kSunJreKey[] = "Software\\JavaSoft\\Java Runtime Environment\\";

// One entry of a key: its Java home and VM when it is a candidate, else why not.
EntryOutcome readListedEntry(const LauncherContext& context, const RuntimeKey& key, const std::string& subkey,
                             std::string& homeText, std::string& javaHome, bool& isServerVm)
{
    platform::RegistryKey entry = platform::openRegistryKey(key.root, std::string(key.path) + subkey);
    std::string text;
    if (!entry || !readRegistryText(entry, kJavaHomeValue, text) || text.empty()) {
        // An empty home would probe the current directory; such an entry names no runtime.
        return EntryOutcome::noHomeValue;
    }
    homeText = text;
    std::string home = asJavaHome(text);
    if (key.isJdk) {
        home += "jre";
        home += platform::pathSeparator();
    }
    javaHome = home;
    // A Sun JRE under "favor_server" is ranked by its default-order VM.
    int probeType = context.jvmType;
    if (key.path == std::string(kSunJreKey) && probeType == kVmTypeServerPreferred) {
        probeType = kVmTypeDefault;
    }
    bool server = false;
    std::string library;
    switch (probeJavaHome(home, probeType, library, server)) {
    case ProbeOutcome::found:
        break;
    case ProbeOutcome::wrongMachineType:
        return EntryOutcome::wrongMachineType;
    case ProbeOutcome::noVmLibrary:
        return EntryOutcome::noVmLibrary;
    }
    isServerVm = server;
    return EntryOutcome::candidate;
}

}  // namespace

const std::vector<RuntimeKey>& runtimeKeys()
{
    static const std::vector<RuntimeKey> keys = {
        {"Software\\JavaSoft\\Java Development Kit\\", true, true},
        {kSunJreKey, false, true},
        {"Software\\JRockit\\Java Runtime Environment\\", false, false},
        {"Software\\JRockit\\Java Development Kit\\", true, false},
    };
    return keys;
}

bool keyIsSearched(const LauncherContext& context, const RuntimeKey& key)
{
    bool kind = context.favorSource || (key.isJdk ? context.allowJdk : context.allowJre);
    bool vendor = key.isSun ? (context.allowSun || context.favorSun) : (context.allowJRockit || context.favorJRockit);
    return kind && vendor;
}

bool searchRegistry(const LauncherContext& context, std::string& javaHome, RegistrySearchReport* report)
{
    CandidateList candidates;
    for (const RuntimeKey& key : runtimeKeys()) {
        if (keyIsSearched(context, key)) {
            collectFromKey(context, key, candidates, report, context.searchAllRegistries);
        } else if (report != nullptr) {
            report->keys.push_back({key.root, key.path, KeyOutcome::notAllowed});
        }
    }
    if (context.searchAllRegistries) {
        collectFromAllRegistries(context, candidates, fileSystemInspector(), report);
    }
    if (report != nullptr) {
        // Before the ranking's own lines.
        traceRegistryReport(context, *report);
    }
    return selectCandidate(context, std::move(candidates), javaHome);
}

void collectFromKey(const LauncherContext& context, const RuntimeKey& key, CandidateList& candidates,
                    RegistrySearchReport* report, bool onePerFolder)
{
    platform::RegistryKey opened = platform::openRegistryKey(key.root, key.path);
    if (report != nullptr) {
        report->keys.push_back({key.root, key.path, opened ? KeyOutcome::searched : KeyOutcome::missing});
    }
    if (!opened) {
        return;
    }
    std::string name;
    for (std::uint32_t index = 0; platform::subkeyName(opened, index, name); ++index) {
        EntryReport entry{key.root, key.path, name, key.path + name, "", parseVersion(name, kVersionFillLower), "",
                          EntryOutcome::candidate};
        RuntimeCandidate candidate;
        if (compareVersions(entry.version, context.maxVersion) > 0) {
            // Nothing else of the entry is read.
            entry.outcome = EntryOutcome::aboveMaximum;
        } else if (compareVersions(entry.version, context.minVersion) < 0) {
            entry.outcome = EntryOutcome::belowMinimum;
        } else {
            entry.outcome =
                readListedEntry(context, key, name, entry.home, candidate.javaHome, candidate.isServerVm);
            entry.javaHome = candidate.javaHome;
        }
        if (entry.outcome == EntryOutcome::candidate) {
            candidate.version = entry.version;
            candidate.favored = (key.isJdk ? context.allowJdk : context.allowJre) &&
                                (key.isSun ? context.favorSun : context.favorJRockit);
            if (!onePerFolder) {
                candidates.push_back(std::move(candidate));
            } else if (!addCandidateOncePerFolder(candidates, candidate)) {
                entry.outcome = EntryOutcome::sameFolder;
            }
        }
        if (report != nullptr) {
            report->entries.push_back(std::move(entry));
        }
    }
}

bool acceptRegistryEntry(const LauncherContext& context, const RuntimeKey& key, const std::string& subkey,
                         std::string& javaHome, bool& isServerVm)
{
    std::string homeText;
    std::string home;
    bool server = false;
    if (readListedEntry(context, key, subkey, homeText, home, server) != EntryOutcome::candidate) {
        return false;
    }
    javaHome = home;
    isServerVm = server;
    return true;
}

bool readRegistryText(const platform::RegistryKey& key, const std::string& name, std::string& text)
{
    std::vector<std::uint8_t> data;
    if (!platform::readValueData(key, name, data)) {
        return false;
    }
    text.assign(data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0}));
    return true;
}

bool addCandidateOncePerFolder(CandidateList& candidates, const RuntimeCandidate& candidate)
{
    for (RuntimeCandidate& earlier : candidates) {
        if (platform::sameFolderName(earlier.javaHome, candidate.javaHome)) {
            // One folder is one runtime; its most precise version (1.8.0_392
            // rather than 1.8) is the one to match preferences against.
            if (compareVersions(candidate.version, earlier.version) > 0) {
                earlier.version = candidate.version;
            }
            earlier.favored = earlier.favored || candidate.favored;
            return false;
        }
    }
    candidates.push_back(candidate);
    return true;
}

void rankCandidates(CandidateList& candidates, const LauncherContext& context)
{
    std::stable_sort(candidates.begin(), candidates.end(), [&](const RuntimeCandidate& a, const RuntimeCandidate& b) {
        if (context.favorSource && a.favored != b.favored) {
            return a.favored;
        }
        if (context.jvmType == kVmTypeServerPreferred && a.isServerVm != b.isServerVm) {
            return a.isServerVm;
        }
        return compareVersions(a.version, b.version) > 0;
    });
}

bool selectCandidate(const LauncherContext& context, CandidateList candidates, std::string& javaHome)
{
    if (candidates.empty()) {
        return false;
    }
    rankCandidates(candidates, context);
    for (const RuntimeCandidate& candidate : candidates) {
        trace([&] {
            return "ranked " + versionText(candidate.version) + " " + candidate.javaHome +
                   (candidate.isServerVm ? " (server VM)" : "") + (candidate.favored ? " (favoured)" : "");
        });
    }
    for (const std::string& entry : context.preferredVersions) {
        VersionNumber preference = parseVersion(entry, kVersionFillLower);
        for (const RuntimeCandidate& candidate : candidates) {
            if (matchesPreferred(candidate.version, preference)) {
                trace([&] { return "preferred version " + entry + " matched " + versionText(candidate.version); });
                javaHome = candidate.javaHome;
                return true;
            }
        }
    }
    if (!context.preferredVersions.empty()) {
        trace([] { return std::string("no preferred version matched: the first ranked is taken"); });
    }
    javaHome = candidates.front().javaHome;
    return true;
}
