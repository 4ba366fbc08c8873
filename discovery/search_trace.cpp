#include "discovery/search_trace.h"

#include <vector>

#include "base/launcher_context.h"
#include "base/trace.h"
#include "discovery/registry_report.h"

namespace {

std::string rootName(platform::RegistryRoot root)
{
    return root == platform::RegistryRoot::currentUser ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\";
}

std::string keyOutcomeText(KeyOutcome outcome)
{
    switch (outcome) {
    case KeyOutcome::searched: return "searched";
    case KeyOutcome::missing: return "missing";
    case KeyOutcome::notAllowed: return "not searched: JVM Source or VM Provider leaves it out";
    }
    return std::string();
}

std::string entryOutcomeText(const LauncherContext& context, const EntryReport& entry)
{
    switch (entry.outcome) {
    case EntryOutcome::candidate: return "candidate";
    case EntryOutcome::aboveMaximum: return "above the maximum version " + versionText(context.maxVersion);
    case EntryOutcome::belowMinimum: return "below the minimum version " + versionText(context.minVersion);
    case EntryOutcome::noHomeValue: return "no home value";
    case EntryOutcome::noVmLibrary: {
        // The builders' entries say only that none fitted: the probe tells why.
        std::string library;
        bool isServerVm = false;
        if (!entry.javaHome.empty() &&
            probeJavaHome(entry.javaHome, context.jvmType, library, isServerVm) == ProbeOutcome::wrongMachineType) {
            return "wrong machine type";
        }
        return "no VM library";
    }
    case EntryOutcome::wrongMachineType: return "wrong machine type";
    case EntryOutcome::kindNotAllowed: return "not allowed by JVM Source";
    case EntryOutcome::sameFolder: return "same folder as an earlier candidate";
    }
    return std::string();
}

void traceEntry(const LauncherContext& context, const EntryReport& entry)
{
    trace([&] {
        std::string line = "registry entry " + rootName(entry.root) + entry.key + entry.subkey + ": version " +
                           versionText(entry.version);
        if (!entry.home.empty()) {
            line += ", home " + entry.home;
        }
        return line + ": " + entryOutcomeText(context, entry);
    });
}

}  // namespace

std::string probeTraceLine(const std::string& place, const std::string& home, ProbeOutcome outcome,
                           const std::string& library)
{
    std::string line = place + " " + home + ": ";
    switch (outcome) {
    case ProbeOutcome::found: return line + "found " + library;
    case ProbeOutcome::noVmLibrary: return line + "no VM library";
    case ProbeOutcome::wrongMachineType: return line + "wrong machine type";
    }
    return line;
}

void traceRegistryReport(const LauncherContext& context, const RegistrySearchReport& report)
{
    // Each key, then the entries it lists, in search order.
    std::vector<bool> written(report.entries.size(), false);
    for (const KeyReport& key : report.keys) {
        trace([&] { return "registry key " + rootName(key.root) + key.path + ": " + keyOutcomeText(key.outcome); });
        for (std::size_t index = 0; index < report.entries.size(); ++index) {
            const EntryReport& entry = report.entries[index];
            if (written[index] || entry.root != key.root || entry.key != key.path) {
                continue;
            }
            written[index] = true;
            traceEntry(context, entry);
        }
    }
}
