#include "vmhost/class_data_cache.h"

#include <gtest/gtest.h>

#include "discovery/java_home.h"
#include "platform/file_names.h"
#include "platform/java_home_layout.h"

namespace {

TEST(JavaFeatureRelease, ReadsBothNumberingSchemes)
{
    struct Case {
        const char* version;
        int release;
    } cases[] = {
        {"25.0.1", 25}, {"19", 19},   {"21-ea", 21}, {"1.8.0_401", 8}, {"1.7", 7},
        {"18.0.2.1", 18}, {"", 0}, {"ea", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(javaFeatureRelease(c.version), c.release) << c.version;
    }
}

TEST(OwnSharingOption, FindsTheFirstOptionThatTakesSharingInHand)
{
    struct Case {
        StringList parameters;
        const char* own;
    } cases[] = {
        {{}, ""},
        {{"-Xmx64m", "-Xshare:auto", "-Xlog:cds"}, ""},
        {{"-Xmx64m", "-Xshare:off"}, "-Xshare:off"},
        {{"-Xshare:on"}, "-Xshare:on"},
        {{"-XX:SharedArchiveFile=app.jsa", "-Xshare:off"}, "-XX:SharedArchiveFile=app.jsa"},
        {{"-XX:ArchiveClassesAtExit=app.jsa"}, "-XX:ArchiveClassesAtExit=app.jsa"},
        {{"-XX:-AutoCreateSharedArchive"}, "-XX:-AutoCreateSharedArchive"},
        {{"-XX:AOTCache=app.aot"}, "-XX:AOTCache=app.aot"},
        // Only at the start of an option: a property that mentions one is not one.
        {{"-Dnote=-Xshare:off"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ownSharingOption(c.parameters), c.own);
    }
}

TEST(JavaHomeOfVmLibrary, StripsTheLibraryOfAnyKind)
{
    const std::string home = std::string("work") + platform::pathSeparator() + "jre" + platform::pathSeparator();
    for (platform::VmKind kind : {platform::VmKind::server, platform::VmKind::client, platform::VmKind::jrockit}) {
        EXPECT_EQ(javaHomeOfVmLibrary(home + platform::vmLibraryPath(kind)), home);
    }
    EXPECT_EQ(javaHomeOfVmLibrary(home + "jvm"), "");
    EXPECT_EQ(javaHomeOfVmLibrary(platform::vmLibraryPath(platform::VmKind::server)), "");
}

}  // namespace
