#include "discovery/runtime_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "base/launcher_context.h"
#include "base/version_number.h"
#include "discovery/java_home.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/located_context.h"
#include "support/java_home_files.h"
#include "support/program_folder_lock.h"
#include "support/registry_writer.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

using platform::VmKind;

// Java homes beside the test program and in the current directory are made
// for one test and removed afterwards; the registry stand-in is empty
// unless a test registers a runtime.
class RuntimeSearch : public testing::Test {
protected:
    void SetUp() override
    {
        std::string launcher;
        ASSERT_TRUE(platform::executablePath(launcher));
        besideLauncher_ = launcher.substr(0, launcher.rfind(platform::pathSeparator()) + 1);
        previousDirectory_ = platform::currentDirectory();
        ASSERT_TRUE(platform::setCurrentDirectory(workingDirectory_.path()));
    }

    void TearDown() override
    {
        EXPECT_TRUE(platform::setCurrentDirectory(previousDirectory_));
        std::error_code ignored;
        std::filesystem::remove_all(besideLauncher_ + "bin", ignored);
        std::filesystem::remove_all(besideLauncher_ + "lib", ignored);
        std::filesystem::remove_all(besideLauncher_ + "jre", ignored);
    }

    std::string jreBesideLauncher() const { return besideLauncher_ + "jre" + platform::pathSeparator(); }

    ProgramFolderLock programFolder_;
    std::string besideLauncher_;
    std::string previousDirectory_;
    TempFolder workingDirectory_;
    TempFolder configured_;
    TempFolder emptyRegistry_;
    ScopedEnvironmentVariable registry_{"TARN_REGISTRY", emptyRegistry_.path()};
    LauncherContext context_ = locatedContext();
};

TEST_F(RuntimeSearch, ConfiguredPathWithOnlyAServerVmIsTakenUnderTheDefaultType)
{
    makeJavaHome(asJavaHome(configured_.path()), {VmKind::server}, false);
    makeJavaHome(besideLauncher_, {VmKind::client});
    context_.configuredJrePath = configured_.path();  // no final separator
    ASSERT_TRUE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, asJavaHome(configured_.path()) + platform::vmLibraryPath(VmKind::server));
}

TEST_F(RuntimeSearch, ConfiguredDevelopmentKitFolderIsNotSearchedForItsJre)
{
    std::string jre = asJavaHome(configured_.path()) + "jre" + platform::pathSeparator();
    makeJavaHome(jre, {VmKind::client});
    makeJavaHome(besideLauncher_, {VmKind::client});
    context_.configuredJrePath = configured_.path();
    ASSERT_TRUE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, besideLauncher_ + platform::vmLibraryPath(VmKind::client));
}

TEST_F(RuntimeSearch, JreSubfolderBesideTheLauncher)
{
    makeJavaHome(jreBesideLauncher(), {VmKind::client});
    std::string home;
    ASSERT_TRUE(runtimeBesideLauncher(context_, home));
    EXPECT_EQ(home, jreBesideLauncher());
    ASSERT_TRUE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, jreBesideLauncher() + platform::vmLibraryPath(VmKind::client));
}

TEST_F(RuntimeSearch, MarkerWithoutLibraryBesideTheLauncherHidesItsJre)
{
    makeJavaHome(besideLauncher_, {});
    makeJavaHome(jreBesideLauncher(), {VmKind::client});
    std::string home;
    ASSERT_TRUE(runtimeBesideLauncher(context_, home));
    EXPECT_EQ(home, besideLauncher_);
    EXPECT_FALSE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, "");
}

// The current directory may be anybody's folder (a download folder, a
// share): a VM library planted there is never loaded.
TEST_F(RuntimeSearch, AVmLibraryInTheCurrentDirectoryIsNotLoaded)
{
    makeJavaHome(asJavaHome(workingDirectory_.path()), {VmKind::client});
    EXPECT_FALSE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, "");
}

TEST_F(RuntimeSearch, AVmLibraryInTheCurrentDirectoryGivesWayToTheRegisteredRuntime)
{
    makeJavaHome(asJavaHome(workingDirectory_.path()), {VmKind::client});
    TestRegistry javaSoft("Software\\JavaSoft");
    if (!javaSoft.ready()) {
        GTEST_SKIP() << "this machine has Java runtimes registered; their keys are left alone";
    }
    TempFolder registered;
    makeJavaHome(asJavaHome(registered.path()), {VmKind::client});
    ASSERT_TRUE(javaSoft.setString("Java Runtime Environment\\1.8.0", "JavaHome", registered.path()));
    context_.minVersion = versionLimit("any", false);
    context_.maxVersion = versionLimit("any", true);
    ASSERT_TRUE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, asJavaHome(registered.path()) + platform::vmLibraryPath(VmKind::client));
}

// Without the marker, the launcher's own folder is still where its VM
// library is looked for, under its full path.
TEST_F(RuntimeSearch, NoJavaHomeBesideTheLauncherProbesTheLaunchersFolder)
{
    makeJavaHome(besideLauncher_, {VmKind::client}, false);
    std::string home;
    ASSERT_TRUE(runtimeBesideLauncher(context_, home));
    EXPECT_EQ(home, besideLauncher_);
    ASSERT_TRUE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, besideLauncher_ + platform::vmLibraryPath(VmKind::client));
}

TEST_F(RuntimeSearch, ServerOnlyTypeSkipsAClientBesideTheLauncher)
{
    makeJavaHome(besideLauncher_, {VmKind::client});
    context_.jvmType = 1;
    EXPECT_FALSE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, "");
}

TEST_F(RuntimeSearch, NothingAnywhere)
{
    context_.configuredJrePath = configured_.path();
    context_.jvmLibraryPath = "stale";
    EXPECT_FALSE(locateRuntime(context_));
    EXPECT_EQ(context_.jvmLibraryPath, "");
}

// What the search loads, by where runtimes are; "Use JAVA_HOME" set to yes
// or not.
enum class Found { nothing, besideLauncher, javaHome, javaHomeJre, registered };

struct JavaHomeCase {
    const char* name;
    bool useJavaHome;
    const char* javaHomeShape;  // "runtime", "kit" (a Java 8 kit), "empty" folder, "unset"
    bool quoted;                // JAVA_HOME written within quotes
    bool besideLauncher;
    bool registered;
    Found found;
};

void PrintTo(const JavaHomeCase& c, std::ostream* os)
{
    *os << c.name;
}

class JavaHomePlace : public RuntimeSearch, public testing::WithParamInterface<JavaHomeCase> {};

TEST_P(JavaHomePlace, ComesAfterTheLauncherAndBeforeTheRegistry)
{
    const JavaHomeCase& c = GetParam();
    TempFolder javaHome;
    std::string folder = asJavaHome(javaHome.path());
    std::string jre = folder + "jre" + platform::pathSeparator();
    std::string shape = c.javaHomeShape;
    if (shape == "runtime") {
        makeJavaHome(folder, {VmKind::server});
    } else if (shape == "kit") {
        makeJavaHome(jre, {VmKind::server});
    }
    std::optional<std::string> value;
    if (shape != "unset") {
        value = c.quoted ? "\"" + javaHome.path() + "\"" : javaHome.path();
    }
    ScopedEnvironmentVariable variable("JAVA_HOME", value);
    if (c.besideLauncher) {
        makeJavaHome(besideLauncher_, {VmKind::server});
    }
    TestRegistry javaSoft("Software\\JavaSoft");
    TempFolder registered;
    if (c.registered) {
        if (!javaSoft.ready()) {
            GTEST_SKIP() << "this machine has Java runtimes registered; their keys are left alone";
        }
        makeJavaHome(asJavaHome(registered.path()), {VmKind::server});
        ASSERT_TRUE(javaSoft.setString("Java Runtime Environment\\1.8.0", "JavaHome", registered.path()));
    }
    context_.useJavaHome = c.useJavaHome;
    // Limits that no runtime meets: like the first two places, JAVA_HOME is taken whatever its version.
    context_.minVersion = versionLimit("99", false);
    context_.maxVersion = versionLimit("any", true);
    if (c.registered) {
        context_.minVersion = versionLimit("any", false);
    }

    std::string server = platform::vmLibraryPath(VmKind::server);
    std::map<Found, std::string> libraries = {{Found::besideLauncher, besideLauncher_ + server},
                                              {Found::javaHome, folder + server},
                                              {Found::javaHomeJre, jre + server},
                                              {Found::registered, asJavaHome(registered.path()) + server}};
    EXPECT_EQ(locateRuntime(context_), c.found != Found::nothing);
    EXPECT_EQ(context_.jvmLibraryPath, c.found == Found::nothing ? "" : libraries[c.found]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JavaHomePlace,
    testing::Values(JavaHomeCase{"usedWhenNothingEarlierFits", true, "runtime", false, false, false, Found::javaHome},
                    JavaHomeCase{"javaEightKitRunsItsJre", true, "kit", false, false, false, Found::javaHomeJre},
                    JavaHomeCase{"quotesAreNotPartOfTheFolder", true, "runtime", true, false, false, Found::javaHome},
                    JavaHomeCase{"ignoredWithoutTheKey", false, "runtime", false, false, false, Found::nothing},
                    JavaHomeCase{"runtimeBesideTheLauncherComesFirst", true, "runtime", false, true, false,
                                 Found::besideLauncher},
                    JavaHomeCase{"beforeTheRegistry", true, "runtime", false, false, true, Found::javaHome},
                    JavaHomeCase{"registryWithoutTheKey", false, "runtime", false, false, true, Found::registered},
                    JavaHomeCase{"folderWithoutVmGivesWayToTheRegistry", true, "empty", false, false, true,
                                 Found::registered},
                    JavaHomeCase{"unsetGivesWayToTheRegistry", true, "unset", false, false, true, Found::registered}),
    [](const testing::TestParamInfo<JavaHomeCase>& info) { return std::string(info.param.name); });

}  // namespace
