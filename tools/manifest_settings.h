// The launcher's application manifest, written from the settings a product
// chooses, and the settings read back out of a manifest's text.
#pragma once

#include <cstdint>
#include <string>

namespace packer {

constexpr std::uint16_t kManifestResourceType = 24;
constexpr std::uint16_t kProcessManifestId = 1;

enum class ExecutionLevel { asInvoker, highestAvailable, requireAdministrator };
enum class DpiAwareness { perMonitorV2, system, unaware };

struct ManifestSettings {
    ExecutionLevel executionLevel = ExecutionLevel::asInvoker;
    DpiAwareness dpiAwareness = DpiAwareness::perMonitorV2;
    bool longPathAware = false;
    bool utf8CodePage = false;
    bool windowlessFromExplorer = false;  // a console program gets no console when Explorer starts it
};

// The names the command line and `show` use.
std::string executionLevelName(ExecutionLevel level);
std::string dpiAwarenessName(DpiAwareness awareness);
bool executionLevelFromName(const std::string& name, ExecutionLevel& level);
bool dpiAwarenessFromName(const std::string& name, DpiAwareness& awareness);

// The manifest text; with the default settings, exactly the launcher's own
// manifest as it is built.
std::string manifestText(const ManifestSettings& settings);

// What a manifest declares, as `show` tells it: the execution level and
// DPI awareness as written in it (lower-cased DPI awareness, "unaware"
// when it declares none, "asInvoker" when it asks for no level), and the
// three switches.
struct ManifestSummary {
    std::string executionLevel;
    std::string dpiAwareness;
    bool longPathAware = false;
    bool utf8CodePage = false;
    bool windowlessFromExplorer = false;
};

ManifestSummary summarizeManifest(const std::string& text);

}  // namespace packer
