#include "tools/manifest_settings.h"

#include <algorithm>
#include <cctype>

namespace packer {

namespace {

constexpr char kHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
    "  <assemblyIdentity type=\"win32\" name=\"tarn.launcher\" version=\"1.0.0.0\" processorArchitecture=\"*\"/>\n"
    "  <description>tarn Java application launcher</description>\n"
    "  <dependency>\n"
    "    <dependentAssembly>\n"
    "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
    "                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
    "    </dependentAssembly>\n"
    "  </dependency>\n"
    "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
    "    <security>\n"
    "      <requestedPrivileges>\n";

// Windows 7, 8, 8.1, and 10 and later.
constexpr char kCompatibility[] =
    "      </requestedPrivileges>\n"
    "    </security>\n"
    "  </trustInfo>\n"
    "  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">\n"
    "    <application>\n"
    "      <supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>\n"
    "      <supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>\n"
    "      <supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>\n"
    "      <supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>\n"
    "    </application>\n"
    "  </compatibility>\n";

constexpr char kSettings2005[] = "http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr char kSettings2016[] = "http://schemas.microsoft.com/SMI/2016/WindowsSettings";
constexpr char kSettings2019[] = "http://schemas.microsoft.com/SMI/2019/WindowsSettings";
constexpr char kSettings2024[] = "http://schemas.microsoft.com/SMI/2024/WindowsSettings";

std::string setting(const std::string& element, const char* schema, const std::string& value)
{
    return "      <" + element + " xmlns=\"" + schema + "\">" + value + "</" + element + ">\n";
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) {
        return std::string();
    }
    return text.substr(start, text.find_last_not_of(" \t\r\n") + 1 - start);
}

// The position just after the start tag of the first element named
// `element`, or npos. A name that only starts the same ("dpiAware" in
// "dpiAwareness") does not count.
std::size_t afterStartTag(const std::string& text, const std::string& element)
{
    for (std::size_t at = text.find("<" + element); at != std::string::npos;
         at = text.find("<" + element, at + 1)) {
        std::size_t next = at + 1 + element.size();
        if (next < text.size() &&
            (text[next] == '>' || text[next] == '/' || std::isspace(static_cast<unsigned char>(text[next])))) {
            std::size_t close = text.find('>', next);
            return close == std::string::npos ? std::string::npos : close + 1;
        }
    }
    return std::string::npos;
}

// The trimmed text content of the first element named `element`; empty
// when there is none.
std::string contentOf(const std::string& text, const std::string& element)
{
    std::size_t start = afterStartTag(text, element);
    if (start == std::string::npos || text[start - 2] == '/') {
        return std::string();
    }
    std::size_t end = text.find('<', start);
    return trimmed(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

std::string levelAttribute(const std::string& text)
{
    std::size_t end = afterStartTag(text, "requestedExecutionLevel");
    if (end == std::string::npos) {
        return std::string();
    }
    std::size_t start = text.rfind("<requestedExecutionLevel", end);
    std::string tag = text.substr(start, end - start);
    for (char quote : {'"', '\''}) {
        std::size_t at = tag.find(std::string(" level=") + quote);
        if (at != std::string::npos) {
            std::size_t valueStart = at + 8;
            std::size_t valueEnd = tag.find(quote, valueStart);
            return valueEnd == std::string::npos ? std::string() : tag.substr(valueStart, valueEnd - valueStart);
        }
    }
    return std::string();
}

}  // namespace

std::string executionLevelName(ExecutionLevel level)
{
    switch (level) {
    case ExecutionLevel::highestAvailable: return "highestAvailable";
    case ExecutionLevel::requireAdministrator: return "requireAdministrator";
    case ExecutionLevel::asInvoker: break;
    }
    return "asInvoker";
}

std::string dpiAwarenessName(DpiAwareness awareness)
{
    switch (awareness) {
    case DpiAwareness::system: return "system";
    case DpiAwareness::unaware: return "unaware";
    case DpiAwareness::perMonitorV2: break;
    }
    return "permonitorv2";
}

bool executionLevelFromName(const std::string& name, ExecutionLevel& level)
{
    for (ExecutionLevel candidate :
         {ExecutionLevel::asInvoker, ExecutionLevel::highestAvailable, ExecutionLevel::requireAdministrator}) {
        if (executionLevelName(candidate) == name) {
            level = candidate;
            return true;
        }
    }
    return false;
}

bool dpiAwarenessFromName(const std::string& name, DpiAwareness& awareness)
{
    for (DpiAwareness candidate : {DpiAwareness::perMonitorV2, DpiAwareness::system, DpiAwareness::unaware}) {
        if (dpiAwarenessName(candidate) == name) {
            awareness = candidate;
            return true;
        }
    }
    return false;
}

std::string manifestText(const ManifestSettings& settings)
{
    std::string windowsSettings;
    switch (settings.dpiAwareness) {
    case DpiAwareness::perMonitorV2:
        // The older form first, for Windows 10 before version 1607.
        windowsSettings += setting("dpiAware", kSettings2005, "true/pm");
        windowsSettings += setting("dpiAwareness", kSettings2016, "PerMonitorV2, PerMonitor");
        break;
    case DpiAwareness::system:
        windowsSettings += setting("dpiAware", kSettings2005, "true");
        windowsSettings += setting("dpiAwareness", kSettings2016, "system");
        break;
    case DpiAwareness::unaware:
        break;
    }
    if (settings.longPathAware) {
        windowsSettings += setting("longPathAware", kSettings2016, "true");
    }
    if (settings.utf8CodePage) {
        windowsSettings += setting("activeCodePage", kSettings2019, "UTF-8");
    }
    if (settings.windowlessFromExplorer) {
        windowsSettings += setting("consoleAllocationPolicy", kSettings2024, "detached");
    }
    std::string text = kHead;
    text += "        <requestedExecutionLevel level=\"" + executionLevelName(settings.executionLevel) +
            "\" uiAccess=\"false\"/>\n";
    text += kCompatibility;
    if (!windowsSettings.empty()) {
        text += "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n    <windowsSettings>\n";
        text += windowsSettings;
        text += "    </windowsSettings>\n  </application>\n";
    }
    text += "</assembly>\n";
    return text;
}

ManifestSummary summarizeManifest(const std::string& text)
{
    ManifestSummary summary;
    summary.executionLevel = levelAttribute(text);
    if (summary.executionLevel.empty()) {
        summary.executionLevel = "asInvoker";
    }
    std::string awareness = contentOf(text, "dpiAwareness");
    std::string aware = lowered(contentOf(text, "dpiAware"));
    if (!awareness.empty()) {
        summary.dpiAwareness = lowered(trimmed(awareness.substr(0, awareness.find(','))));
    } else if (aware == "true") {
        summary.dpiAwareness = "system";
    } else if (aware == "true/pm" || aware == "per monitor") {
        summary.dpiAwareness = "permonitor";
    } else {
        summary.dpiAwareness = "unaware";
    }
    summary.longPathAware = lowered(contentOf(text, "longPathAware")) == "true";
    summary.utf8CodePage = lowered(contentOf(text, "activeCodePage")) == "utf-8";
    summary.windowlessFromExplorer = lowered(contentOf(text, "consoleAllocationPolicy")) == "detached";
    return summary;
}

}  // namespace packer
