#include "discovery/registry_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "base/launcher_context.h"
#include "config/configuration_keys.h"
#include "discovery/java_home.h"
#include "platform/file_names.h"

namespace {

// A relative folder written with "/" in this system's spelling, with its
// final separator.
std::string native(std::string folder)
{
    std::replace(folder.begin(), folder.end(), '/', platform::pathSeparator());
    return asJavaHome(folder);
}

// Installation folders as the judge sees them, without touching a disk.
struct Installs {
    std::map<std::string, bool> vms;  // Java home (native) -> whether its one VM is the server VM
    std::map<std::string, std::string> releases;

    HomeInspector inspector() const
    {
        return {[this](const std::string& home, int vmType, bool& isServerVm) {
                    auto vm = vms.find(home);
                    if (vm == vms.end() || (vmType == kVmTypeServerOnly && !vm->second)) {
                        return ProbeOutcome::noVmLibrary;
                    }
                    isServerVm = vm->second;
                    return ProbeOutcome::found;
                },
                [this](const std::string& home, std::string& version) {
                    auto release = releases.find(home);
                    if (release == releases.end()) {
                        return false;
                    }
                    version = release->second;
                    return true;
                }};
    }
};

const RegistryLayout& layout(const std::string& path)
{
    const auto& layouts = registryLayouts();
    return *std::find_if(layouts.begin(), layouts.end(), [&](const RegistryLayout& l) { return l.path == path; });
}

const char* kJavaSoftJdk = "Software\\JavaSoft\\JDK\\";
const char* kAdoptiumJdk = "Software\\Eclipse Adoptium\\JDK\\";
const char* kZulu = "Software\\Azul Systems\\Zulu\\";
const char* kLiberica = "Software\\BellSoft\\Liberica\\";

struct JudgeCase {
    const char* name;
    const char* layout;
    RegisteredEntry entry;
    Installs installs;
    std::function<void(LauncherContext&)> configure;
    EntryOutcome outcome;
    const char* version = "";   // of a candidate, or of one dropped by its limits
    const char* javaHome = "";  // of a candidate, "/"-separated
    bool favored = false;
};

void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class JudgeRegisteredEntry : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeRegisteredEntry, GivesTheOutcomeAndTheCandidate)
{
    // A configuration without "JVM Source" and "VM Provider".
    LauncherContext context;
    applyJvmSource(context, "");
    context.minVersion = versionLimit("any", false);
    context.maxVersion = versionLimit("any", true);
    GetParam().configure(context);
    Installs installs = GetParam().installs;
    EntryJudgement judgement =
        judgeRegisteredEntry(context, layout(GetParam().layout), GetParam().entry, installs.inspector());
    ASSERT_EQ(judgement.outcome, GetParam().outcome);
    if (*GetParam().version != '\0') {
        EXPECT_EQ(versionText(judgement.candidate.version), versionText(parseVersion(GetParam().version, 0)));
        EXPECT_TRUE(sameVersion(judgement.candidate.version, parseVersion(GetParam().version, 0)));
    }
    if (GetParam().outcome == EntryOutcome::candidate) {
        EXPECT_EQ(judgement.candidate.javaHome, native(GetParam().javaHome));
        EXPECT_EQ(judgement.candidate.favored, GetParam().favored);
    }
}

auto nothing = [](LauncherContext&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeRegisteredEntry,
    testing::Values(
        JudgeCase{"releaseFileGivesTheVersion", kJavaSoftJdk, {"17", true, "jdk-17"},
                  {{{native("jdk-17"), true}}, {{native("jdk-17"), "17.0.2"}}}, nothing, EntryOutcome::candidate,
                  "17.0.2", "jdk-17", true},
        JudgeCase{"subkeyNameWithoutReleaseFile", kZulu, {"zulu-17", true, "zulu17"}, {{{native("zulu17"), true}}, {}},
                  nothing, EntryOutcome::candidate, "17", "zulu17", true},
        JudgeCase{"javaEightKitRunsItsJre", kAdoptiumJdk, {"8.0.392.8", true, "jdk8"},
                  {{{native("jdk8/jre"), true}}, {{native("jdk8"), "1.8.0_392"}}}, nothing, EntryOutcome::candidate,
                  "1.8.0_392", "jdk8/jre", true},
        JudgeCase{"folderGone", kJavaSoftJdk, {"17", true, "gone"}, {}, nothing, EntryOutcome::noVmLibrary},
        JudgeCase{"noHomeValue", kAdoptiumJdk, {"17.0.2.8", false, ""}, {}, nothing, EntryOutcome::noHomeValue},
        JudgeCase{"emptyHomeValue", kAdoptiumJdk, {"17.0.2.8", true, ""}, {}, nothing, EntryOutcome::noHomeValue},
        JudgeCase{"maximumAppliesToTheReleasedVersion", kJavaSoftJdk, {"11", true, "jdk"},
                  {{{native("jdk"), true}}, {{native("jdk"), "17.0.2"}}},
                  [](LauncherContext& c) { c.maxVersion = versionLimit("11", true); }, EntryOutcome::aboveMaximum,
                  "17.0.2"},
        JudgeCase{"minimumAppliesToTheReleasedVersion", kJavaSoftJdk, {"17", true, "jdk"},
                  {{{native("jdk"), true}}, {{native("jdk"), "11.0.22"}}},
                  [](LauncherContext& c) { c.minVersion = versionLimit("17", false); }, EntryOutcome::belowMinimum,
                  "11.0.22"},
        JudgeCase{"limitsAreInclusive", kJavaSoftJdk, {"17", true, "jdk"},
                  {{{native("jdk"), true}}, {{native("jdk"), "17.0.2"}}},
                  [](LauncherContext& c) {
                      c.minVersion = versionLimit("17.0.2", false);
                      c.maxVersion = versionLimit("17", true);
                  },
                  EntryOutcome::candidate, "17.0.2", "jdk", true},
        JudgeCase{"serverOnlyTypeDropsAClientVm", kJavaSoftJdk, {"17", true, "jdk"}, {{{native("jdk"), false}}, {}},
                  [](LauncherContext& c) { c.jvmType = kVmTypeServerOnly; }, EntryOutcome::noVmLibrary},
        JudgeCase{"zuluRuntimeEnvironmentNotWantedByOnlyJdk", kZulu, {"zulu-17-jre", true, "zre"},
                  {{{native("zre"), true}}, {}}, [](LauncherContext& c) { applyJvmSource(c, "only_JDK"); },
                  EntryOutcome::kindNotAllowed},
        JudgeCase{"zuluKitWantedByOnlyJdk", kZulu, {"zulu-17", true, "zdk"}, {{{native("zdk"), true}}, {}},
                  [](LauncherContext& c) { applyJvmSource(c, "only_JDK"); }, EntryOutcome::candidate, "17", "zdk",
                  true},
        JudgeCase{"libericaRuntimeFavouredByFavorJre", kLiberica, {"JRE-17", true, "lre"},
                  {{{native("lre"), true}}, {}}, [](LauncherContext& c) { applyJvmSource(c, "favor_JRE"); },
                  EntryOutcome::candidate, "17", "lre", true},
        JudgeCase{"libericaKitNotFavouredByFavorJre", kLiberica, {"jdk-17", true, "ldk"},
                  {{{native("ldk"), true}}, {}}, [](LauncherContext& c) { applyJvmSource(c, "favor_JRE"); },
                  EntryOutcome::candidate, "17", "ldk", false},
        JudgeCase{"noVendorFavouredUnderAny", kJavaSoftJdk, {"17", true, "jdk"}, {{{native("jdk"), true}}, {}},
                  [](LauncherContext& c) { applyVmProvider(c, "any"); }, EntryOutcome::candidate, "17", "jdk",
                  false}),
    [](const testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

struct LayoutCase {
    const char* name;
    const char* jvmSource;
    const char* vmProvider;
    std::vector<const char*> searched;  // the layouts' paths, in order, without repeats
};

class LayoutIsSearched : public testing::TestWithParam<LayoutCase> {};

// Every builder's runtimes count as Sun's; the kind comes from the key, or
// from the entry's name where the key holds both.
TEST_P(LayoutIsSearched, FollowsTheSourceAndProviderFlags)
{
    LauncherContext context;
    applyJvmSource(context, GetParam().jvmSource);
    applyVmProvider(context, GetParam().vmProvider);
    std::vector<std::string> searched;
    for (const RegistryLayout& layout : registryLayouts()) {
        if (layoutIsSearched(context, layout) &&
            std::find(searched.begin(), searched.end(), layout.path) == searched.end()) {
            searched.push_back(layout.path);
        }
    }
    EXPECT_EQ(searched, std::vector<std::string>(GetParam().searched.begin(), GetParam().searched.end()));
}

const std::vector<const char*> kEveryLayout = {
    "Software\\JavaSoft\\JDK\\",           "Software\\JavaSoft\\JRE\\",         "Software\\Eclipse Adoptium\\JDK\\",
    "Software\\Eclipse Adoptium\\JRE\\",   "Software\\AdoptOpenJDK\\JDK\\",     "Software\\AdoptOpenJDK\\JRE\\",
    "Software\\Eclipse Foundation\\JDK\\", "Software\\Eclipse Foundation\\JRE\\", "Software\\Microsoft\\JDK\\",
    "Software\\Semeru\\JDK\\",             "Software\\Semeru\\JRE\\",           "Software\\Azul Systems\\Zulu\\",
    "Software\\BellSoft\\Liberica\\"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutIsSearched,
    testing::Values(
        LayoutCase{"defaultsEveryOne", "", "", kEveryLayout},
        LayoutCase{"anyVendorEveryOne", "", "any", kEveryLayout},
        LayoutCase{"onlyJdkKitsAndMixedKeys", "only_JDK", "",
                   {"Software\\JavaSoft\\JDK\\", "Software\\Eclipse Adoptium\\JDK\\", "Software\\AdoptOpenJDK\\JDK\\",
                    "Software\\Eclipse Foundation\\JDK\\", "Software\\Microsoft\\JDK\\", "Software\\Semeru\\JDK\\",
                    "Software\\Azul Systems\\Zulu\\", "Software\\BellSoft\\Liberica\\"}},
        LayoutCase{"onlyJreRuntimesAndMixedKeys", "only_JRE", "",
                   {"Software\\JavaSoft\\JRE\\", "Software\\Eclipse Adoptium\\JRE\\", "Software\\AdoptOpenJDK\\JRE\\",
                    "Software\\Eclipse Foundation\\JRE\\", "Software\\Semeru\\JRE\\", "Software\\Azul Systems\\Zulu\\",
                    "Software\\BellSoft\\Liberica\\"}},
        LayoutCase{"jrockitOnlyNone", "", "jrockit", {}},
        LayoutCase{"misspeltSourceNone", "Favor_JRE", "", {}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
