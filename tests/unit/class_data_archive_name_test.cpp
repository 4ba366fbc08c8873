#include "vmhost/class_data_archive_name.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

const std::string kPrefix = "tool-0123456789abcdef-";

TEST(ArchiveName, SharesItsPrefixAcrossStampsOnly)
{
    const std::string prefix = archiveNamePrefix("tool", "jre/lib/server/libjvm.so", "app.jar", "/opt/app");
    EXPECT_EQ(prefix.size(), std::string("tool-").size() + 16 + 1);
    EXPECT_EQ(prefix.compare(0, 5, "tool-"), 0);
    EXPECT_EQ(prefix.back(), '-');
    EXPECT_EQ(archiveFileName(prefix, "fedcba9876543210"), prefix + "fedcba9876543210.jsa");
    // Each part of the identity tells products and class paths apart.
    for (const std::string& other : {archiveNamePrefix("tool2", "jre/lib/server/libjvm.so", "app.jar", "/opt/app"),
                                     archiveNamePrefix("tool", "jre/lib/client/libjvm.so", "app.jar", "/opt/app"),
                                     archiveNamePrefix("tool", "jre/lib/server/libjvm.so", "app2.jar", "/opt/app"),
                                     archiveNamePrefix("tool", "jre/lib/server/libjvm.so", "app.jar", "/opt")}) {
        EXPECT_NE(other, prefix);
    }
}

TEST(StampsHash, FollowsEveryChangeOfTheJars)
{
    TempFolder folder;
    const std::string app = folder.writeFile("app.jar", "first");
    const std::string missing = folder.file("plugin.jar");
    const std::string original = stampsHash({app, missing});
    EXPECT_EQ(original.size(), 16u);
    EXPECT_EQ(stampsHash({app, missing}), original);
    // The order the class loader opens them in is part of the class path.
    EXPECT_NE(stampsHash({missing, app}), original);

    // A product update: the same size, a later write.
    folder.writeFile("app.jar", "other");
    std::filesystem::last_write_time(app, std::filesystem::last_write_time(app) + std::chrono::minutes(1));
    const std::string updated = stampsHash({app, missing});
    EXPECT_NE(updated, original);

    // A JAR that appears where the class path names nothing yet.
    folder.writeFile("plugin.jar", "");
    EXPECT_NE(stampsHash({app, missing}), updated);
}

TEST(OutdatedArchiveNames, AreThePrefixsArchivesOfOtherStamps)
{
    const std::string current = kPrefix + "1111111111111111.jsa";
    const std::string older = kPrefix + "2222222222222222.jsa";
    const std::string oldest = kPrefix + "3333333333333333.jsa";
    const StringList names = {
        current, current + ".lock",
        older, older + ".lock",
        // A lock left without its archive (a VM that did not write it).
        oldest + ".lock",
        // As the launcher named it before stamps.
        "tool-0123456789abcdef.jsa", "tool-0123456789abcdef.jsa.lock",
        // Other launchers, class paths, and what is no archive of ours.
        "tool-fedcba9876543210-2222222222222222.jsa", "toolbox-0123456789abcdef-2222222222222222.jsa",
        kPrefix + "2222222222222222.jsa.tmp", kPrefix + "22222222.jsa", kPrefix + "222222222222222G.jsa",
        kPrefix + "2222222222222222-x.jsa", kPrefix + ".jsa", "tool-0123456789abcdef.jsa.old",
    };
    EXPECT_EQ(outdatedArchiveNames(names, kPrefix, current),
              (StringList{older, oldest, "tool-0123456789abcdef.jsa"}));
    EXPECT_EQ(outdatedArchiveNames({current, current + ".lock"}, kPrefix, current), StringList{});
}

}  // namespace
