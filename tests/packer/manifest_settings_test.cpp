#include "tools/manifest_settings.h"

#include <gtest/gtest.h>

#include "tools/file_io.h"

namespace {

using packer::DpiAwareness;
using packer::ExecutionLevel;
using packer::ManifestSettings;

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

TEST(ManifestText, WithTheDefaultsIsTheLaunchersOwnManifest)
{
    packer::Bytes own;
    ASSERT_TRUE(packer::readWholeFile(TARN_TEST_LAUNCHER_MANIFEST, own)) << TARN_TEST_LAUNCHER_MANIFEST;
    EXPECT_EQ(packer::manifestText(ManifestSettings{}), std::string(own.begin(), own.end()));
}

struct SettingCase {
    const char* name;
    ManifestSettings settings;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class ManifestSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(ManifestSetting, WritesItsElementAndReadsBack)
{
    const ManifestSettings& settings = GetParam().settings;
    std::string text = packer::manifestText(settings);
    for (const std::string& part : GetParam().present) {
        EXPECT_EQ(count(text, part), 1u) << part << " in\n" << text;
    }
    for (const std::string& part : GetParam().absent) {
        EXPECT_EQ(count(text, part), 0u) << part << " in\n" << text;
    }
    EXPECT_EQ(count(text, "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), 1u);
    EXPECT_EQ(count(text, "<supportedOS "), 4u);
    // The switches stand inside windowsSettings, after the DPI elements.
    std::size_t settingsEnd = text.find("</windowsSettings>");
    for (const char* element : {"<longPathAware", "<activeCodePage", "<consoleAllocationPolicy"}) {
        std::size_t at = text.find(element);
        if (at != std::string::npos) {
            EXPECT_LT(text.find("<windowsSettings>"), at);
            EXPECT_LT(at, settingsEnd);
            std::size_t dpi = text.find("<dpiAwareness");
            EXPECT_TRUE(dpi == std::string::npos || dpi < at);
        }
    }

    packer::ManifestSummary summary = packer::summarizeManifest(text);
    EXPECT_EQ(summary.executionLevel, packer::executionLevelName(settings.executionLevel));
    EXPECT_EQ(summary.dpiAwareness, packer::dpiAwarenessName(settings.dpiAwareness));
    EXPECT_EQ(summary.longPathAware, settings.longPathAware);
    EXPECT_EQ(summary.utf8CodePage, settings.utf8CodePage);
    EXPECT_EQ(summary.windowlessFromExplorer, settings.windowlessFromExplorer);
}

const std::string kLongPaths =
    "      <longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>\n";
const std::string kUtf8 =
    "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>\n";
const std::string kDetached = "      <consoleAllocationPolicy "
                              "xmlns=\"http://schemas.microsoft.com/SMI/2024/WindowsSettings\">detached"
                              "</consoleAllocationPolicy>\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestSetting,
    testing::Values(
        SettingCase{"defaults",
                    {},
                    {"level=\"asInvoker\"", ">true/pm<", ">PerMonitorV2, PerMonitor<"},
                    {"<longPathAware", "<activeCodePage", "<consoleAllocationPolicy"}},
        SettingCase{"highestAvailable",
                    {ExecutionLevel::highestAvailable},
                    {"<requestedExecutionLevel level=\"highestAvailable\" uiAccess=\"false\"/>"},
                    {"asInvoker"}},
        SettingCase{"requireAdministrator",
                    {ExecutionLevel::requireAdministrator},
                    {"level=\"requireAdministrator\""},
                    {"asInvoker"}},
        SettingCase{"systemDpi",
                    {ExecutionLevel::asInvoker, DpiAwareness::system},
                    {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
                     "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">system"
                     "</dpiAwareness>"},
                    {"PerMonitor"}},
        SettingCase{"unawareWithoutAnySwitch",
                    {ExecutionLevel::asInvoker, DpiAwareness::unaware},
                    {},
                    {"<dpiAware", "<windowsSettings", "<application xmlns"}},
        SettingCase{"unawareWithLongPaths",
                    {ExecutionLevel::asInvoker, DpiAwareness::unaware, true},
                    {kLongPaths, "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">"},
                    {"<dpiAware"}},
        SettingCase{"longPaths", {ExecutionLevel::asInvoker, DpiAwareness::perMonitorV2, true}, {kLongPaths}, {kUtf8}},
        SettingCase{"utf8",
                    {ExecutionLevel::asInvoker, DpiAwareness::perMonitorV2, false, true},
                    {kUtf8},
                    {kLongPaths}},
        SettingCase{"windowless",
                    {ExecutionLevel::asInvoker, DpiAwareness::perMonitorV2, false, false, true},
                    {kDetached},
                    {kUtf8}},
        SettingCase{"everything",
                    {ExecutionLevel::requireAdministrator, DpiAwareness::system, true, true, true},
                    {kLongPaths + kUtf8 + kDetached, "level=\"requireAdministrator\""},
                    {}}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST(ManifestSummary, TellsWhatAForeignManifestDeclares)
{
    struct Case {
        std::string text;
        std::string level;
        std::string dpi;
    };
    const Case cases[] = {
        {"<assembly/>", "asInvoker", "unaware"},
        {"<requestedExecutionLevel uiAccess='false' level='highestAvailable' />"
         "<dpiAware>True/PM</dpiAware>",
         "highestAvailable", "permonitor"},
        {"<dpiAware>true</dpiAware>", "asInvoker", "system"},
        {"<dpiAware>false</dpiAware>", "asInvoker", "unaware"},
        {"<dpiAware>true</dpiAware><dpiAwareness> PerMonitor ,system</dpiAwareness>", "asInvoker", "permonitor"},
        {"<dpiAwareness/>", "asInvoker", "unaware"},
    };
    for (const Case& c : cases) {
        packer::ManifestSummary summary = packer::summarizeManifest(c.text);
        EXPECT_EQ(summary.executionLevel, c.level) << c.text;
        EXPECT_EQ(summary.dpiAwareness, c.dpi) << c.text;
        EXPECT_FALSE(summary.longPathAware || summary.utf8CodePage || summary.windowlessFromExplorer) << c.text;
    }
}

TEST(ManifestSettingNames, ReadEveryNameTheyWrite)
{
    for (ExecutionLevel level :
         {ExecutionLevel::asInvoker, ExecutionLevel::highestAvailable, ExecutionLevel::requireAdministrator}) {
        ExecutionLevel read = ExecutionLevel::asInvoker;
        EXPECT_TRUE(packer::executionLevelFromName(packer::executionLevelName(level), read));
        EXPECT_EQ(read, level);
    }
    for (DpiAwareness awareness : {DpiAwareness::perMonitorV2, DpiAwareness::system, DpiAwareness::unaware}) {
        DpiAwareness read = DpiAwareness::perMonitorV2;
        EXPECT_TRUE(packer::dpiAwarenessFromName(packer::dpiAwarenessName(awareness), read));
        EXPECT_EQ(read, awareness);
    }
    ExecutionLevel level = ExecutionLevel::highestAvailable;
    DpiAwareness awareness = DpiAwareness::system;
    EXPECT_FALSE(packer::executionLevelFromName("asinvoker", level));
    EXPECT_FALSE(packer::dpiAwarenessFromName("PerMonitorV2", awareness));
    EXPECT_EQ(level, ExecutionLevel::highestAvailable);
    EXPECT_EQ(awareness, DpiAwareness::system);
}

}  // namespace
