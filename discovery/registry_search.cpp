#include "discovery/registry_search.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/launcher_context.h"
#include "base/trace.h"
#include "discovery/java_home.h"
#include "discovery/search_trace.h"
#include "platform/file_names.h"
#include "platform/portable/ascii_case.h"

namespace {

using platform::RegistryRoot;

bool kindAllowed(const LauncherContext& context, bool isJdk)
{
    return context.favorSource || (isJdk ? context.allowJdk : context.allowJre);
}

bool vendorAllowed(const LauncherContext& context, bool isSun)
{
    return isSun ? (context.allowSun || context.favorSun) : (context.allowJRockit || context.favorJRockit);
}

bool containsIgnoringCase(const std::string& text, const std::string& part)
{
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
        if (platform::portable::equalsIgnoringAsciiCase(std::string_view(text).substr(start, part.size()), part)) {
            return true;
        }
    }
    return false;
}

std::string homeKeyOf(const RegistryLayout& layout, const std::string& subkey)
{
    std::string path = layout.path + subkey;
    if (*layout.below != '\0') {
        path += "\\";
        path += layout.below;
    }
    return path;
}

// The limits' verdict on `version`, or a candidate's outcome when it is within them.
EntryOutcome limitOutcome(const LauncherContext& context, const VersionNumber& version)
{
    if (compareVersions(version, context.maxVersion) > 0) {
        return EntryOutcome::aboveMaximum;
    }
    if (compareVersions(version, context.minVersion) < 0) {
        return EntryOutcome::belowMinimum;
    }
    return EntryOutcome::candidate;
}

// A long-standing entry's Java home as its key names it.
EntryOutcome probeNamedHome(const LauncherContext& context, const RegistryLayout& layout, bool isJdk,
                            const std::string& folder, const HomeInspector& inspector, RuntimeCandidate& candidate)
{
    candidate.javaHome = folder;
    if (isJdk) {
        candidate.javaHome += "jre";
        candidate.javaHome += platform::pathSeparator();
    }
    // A Sun JRE under "favor_server" is ranked by its default-order VM.
    int probeType = context.jvmType;
    if (layout.isSun && layout.kind == RuntimeKind::jre && probeType == kVmTypeServerPreferred) {
        probeType = kVmTypeDefault;
    }
    bool server = false;
    switch (inspector.probe(candidate.javaHome, probeType, server)) {
    case ProbeOutcome::found:
        break;
    case ProbeOutcome::wrongMachineType:
        return EntryOutcome::wrongMachineType;
    case ProbeOutcome::noVmLibrary:
        return EntryOutcome::noVmLibrary;
    }
    candidate.isServerVm = server;
    return EntryOutcome::candidate;
}

// A builder's entry's installation folder, or its runtime folder.
EntryOutcome probeInstallation(const LauncherContext& context, const std::string& folder,
                               const HomeInspector& inspector, RuntimeCandidate& candidate)
{
    bool server = false;
    candidate.javaHome = installedJavaHome(folder, context.jvmType, inspector, server);
    if (candidate.javaHome.empty()) {
        candidate.javaHome = folder;
        return EntryOutcome::noVmLibrary;
    }
    candidate.isServerVm = server;
    return EntryOutcome::candidate;
}

}  // namespace

bool searchRegistry(const LauncherContext& context, std::string& javaHome, RegistrySearchReport* report)
{
    const HomeInspector& inspector = fileSystemInspector();
    CandidateList candidates;
    for (const RegistryLayout& key : runtimeKeys()) {
        collectFromLayout(context, RegistryRoot::localMachine, key, candidates, inspector, report,
                          context.searchAllRegistries);
    }
    if (context.searchAllRegistries) {
        for (RegistryRoot root : {RegistryRoot::localMachine, RegistryRoot::currentUser}) {
            if (root == RegistryRoot::currentUser) {
                for (const RegistryLayout& key : userRuntimeKeys()) {
                    collectFromLayout(context, root, key, candidates, inspector, report, true);
                }
            }
            for (const RegistryLayout& layout : registryLayouts()) {
                collectFromLayout(context, root, layout, candidates, inspector, report, true);
            }
        }
    }
    if (report != nullptr) {
        // Before the ranking's own lines.
        traceRegistryReport(context, *report);
    }
    return selectCandidate(context, std::move(candidates), javaHome);
}

bool layoutIsSearched(const LauncherContext& context, const RegistryLayout& layout)
{
    bool kind = layout.kind == RuntimeKind::byName ? kindAllowed(context, true) || kindAllowed(context, false)
                                                   : kindAllowed(context, layout.kind == RuntimeKind::jdk);
    return kind && vendorAllowed(context, layout.isSun);
}

bool entryIsJdk(const RegistryLayout& layout, const std::string& subkey)
{
    // Zulu's keys read zulu-17 and zulu-17-jre, Liberica's jdk-17 and jre-17.
    return layout.kind == RuntimeKind::byName ? !containsIgnoringCase(subkey, "jre") : layout.kind == RuntimeKind::jdk;
}

bool readRegisteredEntries(RegistryRoot root, const RegistryLayout& layout, std::vector<RegisteredEntry>& entries)
{
    platform::RegistryKey list = platform::openRegistryKey(root, layout.path);
    if (!list) {
        return false;
    }
    std::string name;
    for (std::uint32_t index = 0; platform::subkeyName(list, index, name); ++index) {
        RegisteredEntry entry;
        entry.subkey = name;
        platform::RegistryKey holder = platform::openRegistryKey(root, homeKeyOf(layout, name));
        entry.hasHome = holder && readRegistryText(holder, layout.homeValue, entry.home);
        entries.push_back(std::move(entry));
    }
    return true;
}

EntryJudgement judgeRegisteredEntry(const LauncherContext& context, const RegistryLayout& layout,
                                    const RegisteredEntry& entry, const HomeInspector& inspector)
{
    EntryJudgement judgement;
    // A builder's entry is read whole before it is judged, a long-standing
    // one only as far as its judgement goes.
    if (!layout.longStanding) {
        judgement.home = entry.home;
    }
    RuntimeCandidate& candidate = judgement.candidate;
    bool isJdk = entryIsJdk(layout, entry.subkey);
    if (!kindAllowed(context, isJdk)) {
        judgement.outcome = EntryOutcome::kindNotAllowed;
        return judgement;
    }
    if (layout.longStanding) {
        // The name is the version: an entry outside the limits is dropped
        // for it, whatever else it holds.
        candidate.version = parseVersion(entry.subkey, kVersionFillLower);
        judgement.outcome = limitOutcome(context, candidate.version);
        if (judgement.outcome != EntryOutcome::candidate) {
            return judgement;
        }
    }
    if (!entry.hasHome || entry.home.empty()) {
        // An empty home would probe the current directory; such an entry names no runtime.
        judgement.outcome = EntryOutcome::noHomeValue;
        return judgement;
    }
    judgement.home = entry.home;
    std::string folder = asJavaHome(entry.home);
    if (layout.longStanding) {
        judgement.outcome = probeNamedHome(context, layout, isJdk, folder, inspector, candidate);
    } else {
        // The release file knows the exact version; a subkey may name only
        // the major one (JavaSoft\JDK\17) or a product (zulu-17).
        std::string released;
        candidate.version = parseVersion(inspector.releaseVersion(folder, released) ? released : entry.subkey,
                                         kVersionFillLower);
        judgement.outcome = limitOutcome(context, candidate.version);
        if (judgement.outcome != EntryOutcome::candidate) {
            return judgement;
        }
        judgement.outcome = probeInstallation(context, folder, inspector, candidate);
    }
    if (judgement.outcome == EntryOutcome::candidate) {
        candidate.favored = (isJdk ? context.allowJdk : context.allowJre) &&
                            (layout.isSun ? context.favorSun : context.favorJRockit);
    }
    return judgement;
}

void collectFromLayout(const LauncherContext& context, RegistryRoot root, const RegistryLayout& layout,
                       CandidateList& candidates, const HomeInspector& inspector, RegistrySearchReport* report,
                       bool onePerFolder)
{
    if (!layoutIsSearched(context, layout)) {
        if (report != nullptr) {
            report->keys.push_back({root, layout.path, KeyOutcome::notAllowed});
        }
        return;
    }
    std::vector<RegisteredEntry> entries;
    bool opened = readRegisteredEntries(root, layout, entries);
    if (report != nullptr) {
        report->keys.push_back({root, layout.path, opened ? KeyOutcome::searched : KeyOutcome::missing});
    }
    for (const RegisteredEntry& entry : entries) {
        EntryJudgement judgement = judgeRegisteredEntry(context, layout, entry, inspector);
        if (judgement.outcome == EntryOutcome::candidate) {
            if (!onePerFolder) {
                candidates.push_back(judgement.candidate);
            } else if (!addCandidateOncePerFolder(candidates, judgement.candidate)) {
                judgement.outcome = EntryOutcome::sameFolder;
            }
        }
        if (report != nullptr) {
            report->entries.push_back({root, layout.path, entry.subkey, homeKeyOf(layout, entry.subkey),
                                       judgement.home, judgement.candidate.version, judgement.candidate.javaHome,
                                       judgement.outcome});
        }
    }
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
