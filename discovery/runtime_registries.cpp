#include "discovery/runtime_registries.h"

#include <cstdint>
#include <string_view>

#include "base/launcher_context.h"
#include "discovery/java_home.h"
#include "platform/portable/ascii_case.h"

namespace {

using platform::RegistryRoot;

bool kindAllowed(const LauncherContext& context, bool isJdk)
{
    return context.favorSource || (isJdk ? context.allowJdk : context.allowJre);
}

// These runtimes all count as the Sun vendor.
bool providerAllowed(const LauncherContext& context)
{
    return context.allowSun || context.favorSun;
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

void collectFromLayout(const LauncherContext& context, RegistryRoot root, const RegistryLayout& layout,
                       CandidateList& candidates, const HomeInspector& inspector, RegistrySearchReport* report)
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
        bool isCandidate = judgement.outcome == EntryOutcome::candidate;
        if (isCandidate && !addCandidateOncePerFolder(candidates, judgement.candidate)) {
            judgement.outcome = EntryOutcome::sameFolder;
        }
        if (report != nullptr) {
            report->entries.push_back({root, layout.path, entry.subkey, homeKeyOf(layout, entry.subkey), entry.home,
                                       judgement.candidate.version, judgement.candidate.javaHome, judgement.outcome});
        }
    }
}

}  // namespace

const std::vector<RegistryLayout>& registryLayouts()
{
    // The installer that Eclipse Adoptium, AdoptOpenJDK and the Eclipse
    // Foundation before it, Microsoft and IBM Semeru build with writes
    // <vendor>\<JDK|JRE>\<MSI version>\<VM>\MSI, value Path; AdoptOpenJDK
    // shipped both VMs.
    static const std::vector<RegistryLayout> layouts = {
        {"Software\\JavaSoft\\JDK\\", "", "JavaHome", RuntimeKind::jdk},
        {"Software\\JavaSoft\\JRE\\", "", "JavaHome", RuntimeKind::jre},
        {"Software\\Eclipse Adoptium\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\Eclipse Adoptium\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre},
        {"Software\\AdoptOpenJDK\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\AdoptOpenJDK\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre},
        {"Software\\AdoptOpenJDK\\JDK\\", "openj9\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\AdoptOpenJDK\\JRE\\", "openj9\\MSI", "Path", RuntimeKind::jre},
        {"Software\\Eclipse Foundation\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\Eclipse Foundation\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre},
        {"Software\\Microsoft\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\Semeru\\JDK\\", "openj9\\MSI", "Path", RuntimeKind::jdk},
        {"Software\\Semeru\\JRE\\", "openj9\\MSI", "Path", RuntimeKind::jre},
        {"Software\\Azul Systems\\Zulu\\", "", "InstallationPath", RuntimeKind::byName},
        {"Software\\BellSoft\\Liberica\\", "", "InstallationPath", RuntimeKind::byName},
    };
    return layouts;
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

bool layoutIsSearched(const LauncherContext& context, const RegistryLayout& layout)
{
    bool kind = layout.kind == RuntimeKind::byName ? kindAllowed(context, true) || kindAllowed(context, false)
                                                   : kindAllowed(context, layout.kind == RuntimeKind::jdk);
    return kind && providerAllowed(context);
}

bool entryIsJdk(const RegistryLayout& layout, const std::string& subkey)
{
    // Zulu's keys read zulu-17 and zulu-17-jre, Liberica's jdk-17 and jre-17.
    return layout.kind == RuntimeKind::byName ? !containsIgnoringCase(subkey, "jre") : layout.kind == RuntimeKind::jdk;
}

EntryJudgement judgeRegisteredEntry(const LauncherContext& context, const RegistryLayout& layout,
                                    const RegisteredEntry& entry, const HomeInspector& inspector)
{
    EntryJudgement judgement;
    RuntimeCandidate& candidate = judgement.candidate;
    bool isJdk = entryIsJdk(layout, entry.subkey);
    if (!kindAllowed(context, isJdk)) {
        judgement.outcome = EntryOutcome::kindNotAllowed;
        return judgement;
    }
    if (!entry.hasHome || entry.home.empty()) {
        // An empty home would probe the current directory; such an entry names no runtime.
        judgement.outcome = EntryOutcome::noHomeValue;
        return judgement;
    }
    std::string folder = asJavaHome(entry.home);
    // The release file knows the exact version; a subkey may name only the
    // major one (JavaSoft\JDK\17) or a product (zulu-17).
    std::string released;
    candidate.version = parseVersion(inspector.releaseVersion(folder, released) ? released : entry.subkey,
                                     kVersionFillLower);
    if (compareVersions(candidate.version, context.maxVersion) > 0) {
        judgement.outcome = EntryOutcome::aboveMaximum;
        return judgement;
    }
    if (compareVersions(candidate.version, context.minVersion) < 0) {
        judgement.outcome = EntryOutcome::belowMinimum;
        return judgement;
    }
    bool server = false;
    candidate.javaHome = installedJavaHome(folder, context.jvmType, inspector, server);
    if (candidate.javaHome.empty()) {
        candidate.javaHome = folder;
        judgement.outcome = EntryOutcome::noVmLibrary;
        return judgement;
    }
    candidate.isServerVm = server;
    candidate.favored = (isJdk ? context.allowJdk : context.allowJre) && context.favorSun;
    return judgement;
}

const std::vector<RuntimeKey>& userRuntimeKeys()
{
    static const std::vector<RuntimeKey> keys = [] {
        std::vector<RuntimeKey> javaSoft;
        for (const RuntimeKey& key : runtimeKeys()) {
            if (key.isSun) {
                javaSoft.push_back({key.path, key.isJdk, key.isSun, RegistryRoot::currentUser});
            }
        }
        return javaSoft;
    }();
    return keys;
}

void collectFromAllRegistries(const LauncherContext& context, CandidateList& candidates,
                              const HomeInspector& inspector, RegistrySearchReport* report)
{
    for (RegistryRoot root : {RegistryRoot::localMachine, RegistryRoot::currentUser}) {
        if (root == RegistryRoot::currentUser) {
            for (const RuntimeKey& key : userRuntimeKeys()) {
                if (keyIsSearched(context, key)) {
                    collectFromKey(context, key, candidates, report, true);
                } else if (report != nullptr) {
                    report->keys.push_back({key.root, key.path, KeyOutcome::notAllowed});
                }
            }
        }
        for (const RegistryLayout& layout : registryLayouts()) {
            collectFromLayout(context, root, layout, candidates, inspector, report);
        }
    }
}
