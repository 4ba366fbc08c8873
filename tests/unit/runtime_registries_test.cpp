// The registered runtimes that "Runtime Registries=all" adds, written where
// each builder's installer writes them: into the registry under Wine, into
// the registry's stand-in on the host.
#include "discovery/registry_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "base/launcher_context.h"
#include "config/configuration_keys.h"
#include "discovery/java_home.h"
#include "discovery/registry_report.h"
#include "platform/file_names.h"
#include "support/java_home_files.h"
#include "support/registry_writer.h"
#include "support/temp_folder.h"

namespace {

using platform::RegistryRoot;
using platform::VmKind;

constexpr RegistryRoot kMachine = RegistryRoot::localMachine;
constexpr RegistryRoot kUser = RegistryRoot::currentUser;

// Every key that the search reads, in both roots: the test owns them all
// for its run, so that no runtime of the machine's own takes part.
const std::vector<std::string> kBranches = {
    "Software\\JavaSoft",           "Software\\JRockit",  "Software\\Eclipse Adoptium",
    "Software\\AdoptOpenJDK",       "Software\\Eclipse Foundation", "Software\\Microsoft\\JDK",
    "Software\\Semeru",             "Software\\Azul Systems",       "Software\\BellSoft"};

// One value that an installer leaves.
struct Registration {
    RegistryRoot root;
    const char* branch;  // one of kBranches
    const char* key;     // below the branch, down to the key that holds the value
    const char* value;
    const char* folder;  // the installation folder in the test's folder; a final "/" is written as a separator
};

enum class Shape {
    javaNine,      // bin/server VM in the folder itself
    javaEightKit,  // the VM only in the folder's "jre"
};

struct Install {
    const char* folder;
    Shape shape;
    const char* release = nullptr;  // JAVA_VERSION of its release file; no file when null
};

struct ExpectedOutcome {
    const char* homeKey;  // the key that holds the entry's home value
    EntryOutcome outcome;
};

struct RegistryCase {
    const char* name;
    std::vector<Registration> registrations;
    std::vector<Install> installs;
    std::function<void(LauncherContext&)> configure;
    const char* selected;  // the installation folder selected with "all"; "" for none
    const char* today;     // the one selected without the key
    std::vector<ExpectedOutcome> outcomes = {};  // with "all"
};

void PrintTo(const RegistryCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegisteredByBuilders : public testing::TestWithParam<RegistryCase> {
protected:
    void SetUp() override
    {
        for (RegistryRoot root : {kMachine, kUser}) {
            for (const std::string& branch : kBranches) {
                auto& made = branches_[{root, branch}];
                made = std::make_unique<TestRegistry>(branch, root);
                if (!made->ready()) {
                    GTEST_SKIP() << branch << " is this machine's own; its keys are left alone";
                }
            }
        }
    }

    void registerAll()
    {
        for (const Registration& r : GetParam().registrations) {
            std::string folder = r.folder;
            bool finalSeparator = !folder.empty() && folder.back() == '/';
            if (finalSeparator) {
                folder.pop_back();
            }
            std::string text = folder.empty() ? "" : homes_.file(folder);
            if (finalSeparator) {
                text += platform::pathSeparator();
            }
            ASSERT_TRUE(branches_.at({r.root, r.branch})->setString(r.key, r.value, text)) << r.key;
        }
        for (const Install& install : GetParam().installs) {
            std::string folder = asJavaHome(homes_.file(install.folder));
            std::string jre = folder + "jre" + platform::pathSeparator();
            makeJavaHome(install.shape == Shape::javaEightKit ? jre : folder, {VmKind::server});
            if (install.release != nullptr) {
                homes_.writeFile(std::string(install.folder) + platform::pathSeparator() + "release",
                                 "IMPLEMENTOR=\"tarn test\"\nJAVA_VERSION=\"" + std::string(install.release) + "\"\n");
            }
        }
    }

    // The Java home that selecting installation `folder` means.
    std::string javaHomeOf(const std::string& folder) const
    {
        std::string home = asJavaHome(homes_.file(folder));
        for (const Install& install : GetParam().installs) {
            if (folder == install.folder && install.shape == Shape::javaEightKit) {
                home += "jre" + std::string(1, platform::pathSeparator());
            }
        }
        return home;
    }

    LauncherContext context(bool all) const
    {
        LauncherContext context;
        applyJvmSource(context, "");
        context.minVersion = versionLimit("any", false);
        context.maxVersion = versionLimit("any", true);
        GetParam().configure(context);
        context.searchAllRegistries = all;
        return context;
    }

    std::map<std::pair<RegistryRoot, std::string>, std::unique_ptr<TestRegistry>> branches_;
    TempFolder homes_;
};

TEST_P(RegisteredByBuilders, AreFoundOnlyWithAllAndOncePerFolder)
{
    registerAll();
    for (bool all : {true, false}) {
        SCOPED_TRACE(all ? "Runtime Registries=all" : "without Runtime Registries");
        std::string expected = all ? GetParam().selected : GetParam().today;
        LauncherContext search = context(all);
        RegistrySearchReport report;
        std::string home;
        bool selected = searchRegistry(search, home, &report);
        if (expected.empty()) {
            EXPECT_FALSE(selected) << home;
            continue;
        }
        ASSERT_TRUE(selected);
        EXPECT_EQ(home, javaHomeOf(expected));
    }

    RegistrySearchReport report;
    std::string home;
    searchRegistry(context(true), home, &report);
    for (const ExpectedOutcome& expected : GetParam().outcomes) {
        auto entry = std::find_if(report.entries.begin(), report.entries.end(),
                                  [&](const EntryReport& e) { return e.homeKey == expected.homeKey; });
        ASSERT_NE(entry, report.entries.end()) << expected.homeKey;
        EXPECT_EQ(entry->outcome, expected.outcome) << expected.homeKey;
    }
}

auto noSettings = [](LauncherContext&) {};

const char* kJavaSoft = "Software\\JavaSoft";
const char* kAdoptium = "Software\\Eclipse Adoptium";

const std::vector<Registration> kThreeBuilders = {
    {kMachine, "Software\\Azul Systems", "Zulu\\zulu-11", "InstallationPath", "zulu11"},
    {kMachine, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "Path", "temurin17"},
    {kMachine, "Software\\Microsoft\\JDK", "21.0.1.12\\hotspot\\MSI", "Path", "microsoft21"}};
const std::vector<Install> kThreeInstalls = {{"zulu11", Shape::javaNine, "11.0.22"},
                                             {"temurin17", Shape::javaNine, "17.0.2"},
                                             {"microsoft21", Shape::javaNine, "21.0.1"}};

INSTANTIATE_TEST_SUITE_P(
    Layouts, RegisteredByBuilders,
    testing::Values(
        RegistryCase{"oracleJdk", {{kMachine, kJavaSoft, "JDK\\17", "JavaHome", "jdk17"}},
                     {{"jdk17", Shape::javaNine, "17.0.2"}}, noSettings, "jdk17", ""},
        RegistryCase{"oracleJre", {{kMachine, kJavaSoft, "JRE\\17", "JavaHome", "jre17"}},
                     {{"jre17", Shape::javaNine}}, noSettings, "jre17", ""},
        RegistryCase{"adoptiumJdk", {{kMachine, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "Path", "t17"}},
                     {{"t17", Shape::javaNine, "17.0.2"}}, noSettings, "t17", ""},
        RegistryCase{"adoptiumJre", {{kMachine, kAdoptium, "JRE\\17.0.2.8\\hotspot\\MSI", "Path", "t17"}},
                     {{"t17", Shape::javaNine, "17.0.2"}}, noSettings, "t17", ""},
        RegistryCase{"adoptOpenJdkHotspot",
                     {{kMachine, "Software\\AdoptOpenJDK", "JDK\\11.0.12.7\\hotspot\\MSI", "Path", "a11"}},
                     {{"a11", Shape::javaNine, "11.0.12"}}, noSettings, "a11", ""},
        RegistryCase{"adoptOpenJdkOpenJ9",
                     {{kMachine, "Software\\AdoptOpenJDK", "JRE\\11.0.12.7\\openj9\\MSI", "Path", "a11"}},
                     {{"a11", Shape::javaNine, "11.0.12"}}, noSettings, "a11", "",
                     {{"Software\\AdoptOpenJDK\\JRE\\11.0.12.7\\hotspot\\MSI", EntryOutcome::noHomeValue},
                      {"Software\\AdoptOpenJDK\\JRE\\11.0.12.7\\openj9\\MSI", EntryOutcome::candidate}}},
        RegistryCase{"eclipseFoundationJdk",
                     {{kMachine, "Software\\Eclipse Foundation", "JDK\\16.0.2.7\\hotspot\\MSI", "Path", "e16"}},
                     {{"e16", Shape::javaNine, "16.0.2"}}, noSettings, "e16", ""},
        RegistryCase{"microsoftJdk",
                     {{kMachine, "Software\\Microsoft\\JDK", "17.0.2.8\\hotspot\\MSI", "Path", "ms17"}},
                     {{"ms17", Shape::javaNine, "17.0.2"}}, noSettings, "ms17", ""},
        RegistryCase{"semeruJdk", {{kMachine, "Software\\Semeru", "JDK\\17.0.2.8\\openj9\\MSI", "Path", "s17"}},
                     {{"s17", Shape::javaNine, "17.0.2"}}, noSettings, "s17", ""},
        RegistryCase{"semeruJre", {{kMachine, "Software\\Semeru", "JRE\\17.0.2.8\\openj9\\MSI", "Path", "s17"}},
                     {{"s17", Shape::javaNine, "17.0.2"}}, noSettings, "s17", ""},
        RegistryCase{"zulu", {{kMachine, "Software\\Azul Systems", "Zulu\\zulu-17", "InstallationPath", "z17"}},
                     {{"z17", Shape::javaNine, "17.0.2"}}, noSettings, "z17", ""},
        RegistryCase{"liberica",
                     {{kMachine, "Software\\BellSoft", "Liberica\\jdk-17", "InstallationPath", "l17"}},
                     {{"l17", Shape::javaNine, "17.0.2"}}, noSettings, "l17", ""},
        RegistryCase{"valueOfAnotherLayoutIsNoHome",
                     {{kMachine, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "JavaHome", "t17"}},
                     {{"t17", Shape::javaNine, "17.0.2"}}, noSettings, "", "",
                     {{"Software\\Eclipse Adoptium\\JDK\\17.0.2.8\\hotspot\\MSI", EntryOutcome::noHomeValue}}}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Entries, RegisteredByBuilders,
    testing::Values(
        RegistryCase{"javaHomeGone",
                     {{kMachine, kJavaSoft, "JDK\\17", "JavaHome", "gone"},
                      {kMachine, kJavaSoft, "JDK\\11", "JavaHome", "jdk11"}},
                     {{"jdk11", Shape::javaNine, "11.0.22"}}, noSettings, "jdk11", "",
                     {{"Software\\JavaSoft\\JDK\\17", EntryOutcome::noVmLibrary}}},
        RegistryCase{"javaEightKitRunsItsJre",
                     {{kMachine, kAdoptium, "JDK\\8.0.392.8\\hotspot\\MSI", "Path", "t8"}},
                     {{"t8", Shape::javaEightKit, "1.8.0_392"}}, noSettings, "t8", ""},
        RegistryCase{"releaseFileOutranksTheSubkeyName",
                     {{kMachine, kJavaSoft, "JDK\\21", "JavaHome", "named21"},
                      {kMachine, kJavaSoft, "JDK\\17", "JavaHome", "named17"}},
                     {{"named21", Shape::javaNine, "17.0.2"}, {"named17", Shape::javaNine, "21.0.1"}}, noSettings,
                     "named17", ""},
        RegistryCase{"productNameWithoutReleaseFile",
                     {{kMachine, "Software\\Azul Systems", "Zulu\\zulu-11", "InstallationPath", "z11"},
                      {kMachine, "Software\\Azul Systems", "Zulu\\zulu-17", "InstallationPath", "z17"}},
                     {{"z11", Shape::javaNine}, {"z17", Shape::javaNine}},
                     [](LauncherContext& c) { c.minVersion = versionLimit("17", false); }, "z17", "",
                     {{"Software\\Azul Systems\\Zulu\\zulu-11", EntryOutcome::belowMinimum}}},
        RegistryCase{"userRootOnly", {{kUser, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "Path", "mine17"}},
                     {{"mine17", Shape::javaNine, "17.0.2"}}, noSettings, "mine17", ""},
        RegistryCase{"usersOwnJavaSoftKey",
                     {{kUser, kJavaSoft, "Java Runtime Environment\\1.8.0_392", "JavaHome", "jre8"}},
                     {{"jre8", Shape::javaNine}}, noSettings, "jre8", ""},
        RegistryCase{"sameFolderUnderTwoBuildersKeys",
                     {{kMachine, kJavaSoft, "JDK\\17", "JavaHome", "jdk17"},
                      {kMachine, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "Path", "jdk17/"}},
                     {{"jdk17", Shape::javaNine, "17.0.2"}}, noSettings, "jdk17", "",
                     {{"Software\\JavaSoft\\JDK\\17", EntryOutcome::candidate},
                      {"Software\\Eclipse Adoptium\\JDK\\17.0.2.8\\hotspot\\MSI", EntryOutcome::sameFolder}}},
        // The kit's one candidate takes the more precise version, which the
        // preference names.
        RegistryCase{"sameFolderAsTodaysKitEntry",
                     {{kMachine, kJavaSoft, "Java Development Kit\\1.8", "JavaHome", "kit8"},
                      {kMachine, kAdoptium, "JDK\\8.0.392.8\\hotspot\\MSI", "Path", "kit8"},
                      {kMachine, kAdoptium, "JDK\\11.0.22.7\\hotspot\\MSI", "Path", "t11"}},
                     {{"kit8", Shape::javaEightKit, "1.8.0_392"}, {"t11", Shape::javaNine, "11.0.22"}},
                     [](LauncherContext& c) { c.preferredVersions = {"1.8.0_392"}; }, "kit8", "kit8",
                     {{"Software\\Eclipse Adoptium\\JDK\\8.0.392.8\\hotspot\\MSI", EntryOutcome::sameFolder}}},
        RegistryCase{"todaysKeysKeepTheirPlace",
                     {{kMachine, kJavaSoft, "Java Runtime Environment\\1.8.0_392", "JavaHome", "jre8"},
                      {kMachine, kAdoptium, "JRE\\17.0.2.8\\hotspot\\MSI", "Path", "t17"}},
                     {{"jre8", Shape::javaNine}, {"t17", Shape::javaNine, "17.0.2"}}, noSettings, "t17", "jre8"}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Limits, RegisteredByBuilders,
    testing::Values(
        RegistryCase{"newestOfThree", kThreeBuilders, kThreeInstalls, noSettings, "microsoft21", ""},
        RegistryCase{"bothLimits", kThreeBuilders, kThreeInstalls,
                     [](LauncherContext& c) {
                         c.minVersion = versionLimit("11.0.23", false);
                         c.maxVersion = versionLimit("17", true);
                     },
                     "temurin17", "",
                     {{"Software\\Azul Systems\\Zulu\\zulu-11", EntryOutcome::belowMinimum},
                      {"Software\\Microsoft\\JDK\\21.0.1.12\\hotspot\\MSI", EntryOutcome::aboveMaximum}}},
        RegistryCase{"preferredVersion", kThreeBuilders, kThreeInstalls,
                     [](LauncherContext& c) { c.preferredVersions = {"1.7", "11"}; }, "zulu11", ""},
        RegistryCase{"missingMaximumAdmitsNothing", kThreeBuilders, kThreeInstalls,
                     [](LauncherContext& c) { c.maxVersion = versionLimit("", true); }, "", ""},
        RegistryCase{"onlyJreLeavesTheKitsOut",
                     {{kMachine, kAdoptium, "JDK\\17.0.2.8\\hotspot\\MSI", "Path", "kit"},
                      {kMachine, kAdoptium, "JRE\\11.0.22.7\\hotspot\\MSI", "Path", "env"},
                      {kMachine, "Software\\BellSoft", "Liberica\\jdk-21", "InstallationPath", "lkit"}},
                     {{"kit", Shape::javaNine, "17.0.2"}, {"env", Shape::javaNine, "11.0.22"},
                      {"lkit", Shape::javaNine, "21.0.1"}},
                     [](LauncherContext& c) { applyJvmSource(c, "only_JRE"); }, "env", "",
                     {{"Software\\BellSoft\\Liberica\\jdk-21", EntryOutcome::kindNotAllowed}}},
        RegistryCase{"favorJdkRanksAKitFirst",
                     {{kMachine, kAdoptium, "JDK\\11.0.22.7\\hotspot\\MSI", "Path", "kit"},
                      {kMachine, kAdoptium, "JRE\\17.0.2.8\\hotspot\\MSI", "Path", "env"}},
                     {{"kit", Shape::javaNine, "11.0.22"}, {"env", Shape::javaNine, "17.0.2"}},
                     [](LauncherContext& c) { applyJvmSource(c, "favor_JDK"); }, "kit", ""},
        RegistryCase{"jrockitProviderLeavesThemOut", kThreeBuilders, kThreeInstalls,
                     [](LauncherContext& c) { applyVmProvider(c, "jrockit"); }, "", ""}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

}  // namespace
