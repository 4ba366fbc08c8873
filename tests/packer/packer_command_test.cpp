#include "tools/packer_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "packer/built_launchers.h"
#include "packer/icon_builder.h"
#include "packer/synthetic_pe.h"
#include "packer/upgrade_code.h"
#include "support/temp_folder.h"
#include "tools/file_io.h"
#include "tools/icon_resources.h"
#include "tools/manifest_settings.h"
#include "tools/packer.h"
#include "tools/pe_image.h"
#include "tools/pe_resources.h"
#include "tools/version_info.h"

namespace {

using packer::Bytes;
using packer::Resource;
using packer::ResourceKey;

const std::string kElfLauncher = std::string("\x7F" "ELF\x02\x01\x01", 7) + " the rest of a launcher";

std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

Bytes signedImage()
{
    Bytes image = synthetic::syntheticPe(true);
    std::size_t certificate = image.size();
    image.resize(certificate + 0x20, 0xAB);
    std::size_t entry = synthetic::dataDirectory(true, packer::kCertificateDirectory);
    packer::write32(image, entry, static_cast<std::uint32_t>(certificate));
    packer::write32(image, entry + 4, 0x20);
    return image;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    int status = packer::runPackerCommand(arguments, out, err);
    return Outcome{status, out.str(), err.str()};
}

class PackerCommand : public testing::Test {
protected:
    TempFolder folder;
    std::string launcher = folder.writeFile("tool.exe", textOf(synthetic::syntheticPe(true)));
    std::string linuxLauncher = folder.writeFile("tool", kElfLauncher);
    std::string ini = folder.writeFile("tool.ini", "[Application]\nMain Class=Hello\n");
    std::string icon = folder.writeFile(
        "app.ico", textOf(synthetic::iconFile(
                       {synthetic::squareDib(16, 8), synthetic::squareDib(32), synthetic::squarePng(256)})));
    std::string otherIcon = folder.writeFile("other.ico", textOf(synthetic::iconFile({synthetic::squarePng(48)})));
    std::string version =
        folder.writeFile("app.version", "FileVersion=1.2.3.4\nProductName=Hello\nComments=\nLanguage=0407\n");
    std::string otherVersion = folder.writeFile("other.version", "ProductVersion=2.0\n");
    std::string output = folder.file("packed.exe");

    Bytes bytesOf(const std::string& path) const
    {
        Bytes bytes;
        EXPECT_TRUE(packer::readWholeFile(path, bytes)) << path;
        return bytes;
    }

    std::vector<Resource> resourcesOf(const std::string& path) const
    {
        std::vector<Resource> resources;
        std::string error;
        EXPECT_TRUE(packer::readPeResources(bytesOf(path), resources, error)) << error;
        return resources;
    }

    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            files[entry.path().filename().string()] = textOf(bytesOf(entry.path().string()));
        }
        return files;
    }

    void expectPacks(const std::vector<std::string>& arguments) const
    {
        Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out, "");
    }

    std::string show(const std::vector<std::string>& arguments) const
    {
        Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        return outcome.out;
    }
};

TEST_F(PackerCommand, TakesOptionsBeforeAfterAndBetweenThePositionalsInEitherForm)
{
    const std::vector<std::vector<std::string>> forms{
        {"pack", "--icon", icon, "--execution-level", "highestAvailable", "--long-path-aware", launcher, ini,
         kUpgradeCode, "pass", output},
        {"pack", launcher, ini, kUpgradeCode, "pass", output, "--long-path-aware", "--execution-level",
         "highestAvailable", "--icon", icon},
        {"pack", launcher, "--icon=" + icon, ini, "--long-path-aware", kUpgradeCode, "pass",
         "--execution-level=highestAvailable", output},
    };
    Bytes first;
    for (const std::vector<std::string>& form : forms) {
        std::filesystem::remove(output);
        expectPacks(form);
        Bytes packed = bytesOf(output);
        if (first.empty()) {
            first = packed;
        }
        EXPECT_EQ(packed, first) << "another form packed other bytes";
    }
    EXPECT_EQ(show({"show", output, kUpgradeCode}),
              "; icon: 16x16, 32x32, 256x256 PNG\n"
              "; version information: none\n"
              "; manifest: execution level highestAvailable, DPI awareness permonitorv2, long paths yes, UTF-8 code "
              "page no, windowless from Explorer no\n"
              "[Application]\nMain Class=Hello\n");
}

TEST_F(PackerCommand, BrandsWithoutAConfigurationAndKeepsTheOneThere)
{
    expectPacks({"pack", launcher, ini, kUpgradeCode, "pass", output});
    expectPacks({"pack", "--version-info", version, output, output});
    EXPECT_EQ(show({"show", output, kUpgradeCode}),
              "; icon: none\n"
              "; version information, language 0407:\n"
              ";   FileVersion=1.2.3.4\n"
              ";   ProductName=Hello\n"
              ";   Comments=\n"
              "; manifest: none\n"
              "[Application]\nMain Class=Hello\n");
    std::string unbranded = folder.file("unbranded.exe");
    expectPacks({"pack", "--dpi-awareness", "unaware", launcher, unbranded});
    Outcome noConfiguration = run({"show", unbranded, kUpgradeCode});
    EXPECT_EQ(noConfiguration.err, "tarn-pack: " + unbranded + ": carries no embedded configuration\n");
    EXPECT_EQ(noConfiguration.out, "");
}

// Only an option's exact name makes an option, so that scripts written
// before the options keep their pass phrases.
TEST_F(PackerCommand, TakesAPassPhraseThatStartsWithTwoDashes)
{
    for (const char* passPhrase : {"--secret", "--iconic", "--icon-", "--long-path-aware-ish"}) {
        expectPacks({"pack", launcher, ini, kUpgradeCode, passPhrase, output});
        std::u16string text;
        std::string error;
        ASSERT_TRUE(packer::showConfiguration(output, kUpgradeCode, text, error)) << error;
        EXPECT_EQ(text, u"[Application]\r\nMain Class=Hello\r\n");
    }
}

TEST_F(PackerCommand, ShowsTheFaceOfEachKindOfLauncher)
{
    EXPECT_EQ(show({"show", launcher}), "; icon: none\n; version information: none\n; manifest: none\n");
    EXPECT_EQ(show({"show", linuxLauncher}), "; a Linux launcher carries no icon, version information or manifest\n");
    expectPacks({"pack", linuxLauncher, ini, kUpgradeCode, "pass", linuxLauncher});
    EXPECT_EQ(show({"show", linuxLauncher, kUpgradeCode}),
              "; a Linux launcher carries no icon, version information or manifest\n"
              "[Application]\nMain Class=Hello\n");
    expectPacks({"pack", launcher, output, "--icon", otherIcon, "--version-info", otherVersion, "--dpi-awareness",
                 "system", "--utf8-code-page", "--windowless-from-explorer", "--execution-level",
                 "requireAdministrator"});
    EXPECT_EQ(show({"show", output}),
              "; icon: 48x48 PNG\n"
              "; version information, language 0409:\n"
              ";   ProductVersion=2.0\n"
              "; manifest: execution level requireAdministrator, DPI awareness system, long paths no, UTF-8 code "
              "page yes, windowless from Explorer yes\n");
}

TEST_F(PackerCommand, SaysThatASignedLauncherMustBeSignedAgain)
{
    std::string signedLauncher = folder.writeFile("signed.exe", textOf(signedImage()));
    Outcome outcome = run({"pack", signedLauncher, ini, kUpgradeCode, "pass", output});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "tarn-pack: " + signedLauncher +
                               ": its signature was removed, since packing changes the file; sign " + output +
                               " again after packing\n");
    packer::PeImage image;
    std::string error;
    Bytes packed = bytesOf(output);
    ASSERT_TRUE(packer::parsePeImage(packed, image, error)) << error;
    EXPECT_EQ(packer::dataDirectory(packed, image, packer::kCertificateDirectory).size, 0u);
    EXPECT_EQ(run({"pack", output, "--icon", icon, output}).err, "") << "an unsigned launcher needs no word";
}

TEST_F(PackerCommand, PackingTheOutputAgainChangesNothingAndOtherInputsReplace)
{
    std::vector<std::string> face{"--icon", icon, "--version-info", version, "--long-path-aware"};
    auto packWith = [&](const std::string& from, const std::string& to, std::vector<std::string> options) {
        std::vector<std::string> arguments{"pack", from, ini, kUpgradeCode, "pass", to};
        arguments.insert(arguments.end(), options.begin(), options.end());
        expectPacks(arguments);
        return bytesOf(to);
    };
    Bytes once = packWith(launcher, output, face);
    Bytes again = packWith(output, output, face);
    EXPECT_TRUE(again == once) << "packing the output again with the same inputs changed it";

    std::vector<std::string> other{"--icon", otherIcon, "--version-info", otherVersion, "--dpi-awareness", "system"};
    Bytes replaced = packWith(output, output, other);
    Bytes fresh = packWith(launcher, folder.file("fresh.exe"), other);
    EXPECT_EQ(replaced.size(), fresh.size());
    EXPECT_TRUE(replaced == fresh) << "other inputs piled up instead of replacing";
}

struct CommandRefusal {
    const char* name;
    std::vector<std::string> arguments;  // $L, $ELF, $INI, $ICO, $VER, $OUT, $BAD stand for the files
    std::string reason;                  // likewise
};

class PackerRefusal : public PackerCommand, public testing::WithParamInterface<CommandRefusal> {
protected:
    std::string bad = folder.writeFile("bad.txt", "Version=1\n");

    std::string expanded(std::string text) const
    {
        const std::pair<const char*, std::string> names[] = {{"$ELF", linuxLauncher}, {"$L", launcher},
                                                             {"$INI", ini},          {"$ICO", icon},
                                                             {"$VER", version},      {"$OUT", output},
                                                             {"$BAD", bad}};
        for (const auto& [name, path] : names) {
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + path.size())) {
                text.replace(at, std::string(name).size(), path);
            }
        }
        return text;
    }
};

TEST_P(PackerRefusal, SaysWhyOnOneLineAndWritesNothing)
{
    std::vector<std::string> arguments{"pack"};
    for (const std::string& argument : GetParam().arguments) {
        arguments.push_back(expanded(argument));
    }
    std::map<std::string, std::string> before = snapshot();
    Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tarn-pack: " + expanded(GetParam().reason) + "\n");
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(snapshot() == before) << "the folder's files changed";
}

const std::string kUsage = "usage: tarn-pack pack [OPTIONS] LAUNCHER INI UPGRADE_CODE PASS_PHRASE OUTPUT, or "
                           "tarn-pack pack OPTIONS LAUNCHER OUTPUT";

INSTANTIATE_TEST_SUITE_P(
    Cases, PackerRefusal,
    testing::Values(
        CommandRefusal{"twoPositionalsWithoutAnOption", {"$L", "$OUT"}, kUsage},
        CommandRefusal{"fourPositionals", {"--icon", "$ICO", "$L", "$INI", "{X}", "$OUT"}, kUsage},
        CommandRefusal{"unknownOption", {"--frobnicate", "$L", "$OUT"}, "unknown option: --frobnicate"},
        CommandRefusal{"misspeltOption", {"$L", "$OUT", "--icon", "$ICO", "--long-paths"},
                       "unknown option: --long-paths"},
        CommandRefusal{"valueMissingAtTheEnd", {"$L", "$OUT", "--icon"}, "--icon needs a value"},
        CommandRefusal{"emptyValue", {"--version-info=", "$L", "$OUT"}, "--version-info needs a value"},
        CommandRefusal{"optionTwice", {"--icon", "$ICO", "$L", "$OUT", "--icon=$ICO"}, "--icon is given twice"},
        CommandRefusal{"flagTwice", {"--utf8-code-page", "$L", "$OUT", "--utf8-code-page"},
                "--utf8-code-page is given twice"},
        CommandRefusal{"flagWithAValue", {"--long-path-aware=yes", "$L", "$OUT"}, "--long-path-aware takes no value"},
        CommandRefusal{"unknownExecutionLevel", {"--execution-level", "admin", "$L", "$OUT"},
                "--execution-level: \"admin\" is none of asInvoker, highestAvailable, requireAdministrator"},
        CommandRefusal{"unknownDpiAwareness", {"--dpi-awareness=PerMonitorV2", "$L", "$OUT"},
                "--dpi-awareness: \"PerMonitorV2\" is none of permonitorv2, system, unaware"},
        CommandRefusal{"faceOnALinuxLauncher", {"--icon", "$ICO", "$ELF", "$INI", "{X}", "pass", "$OUT"},
                "$ELF: a Linux launcher carries no icon, version information or manifest; give --icon, "
                "--version-info and the manifest settings to Windows launchers only"},
        CommandRefusal{"manifestSettingOnALinuxLauncher", {"--long-path-aware", "$ELF", "$ELF"},
                "$ELF: a Linux launcher carries no icon, version information or manifest; give --icon, "
                "--version-info and the manifest settings to Windows launchers only"},
        CommandRefusal{"missingIcon", {"--icon", "missing.ico", "$L", "$OUT"},
                       "missing.ico: cannot read the icon file"},
        CommandRefusal{"notAnIcon", {"--icon", "$INI", "$L", "$L"}, "$INI: not an icon file"},
        CommandRefusal{"missingVersionInfo", {"--version-info", "missing.txt", "$L", "$OUT"},
                "missing.txt: cannot read the version information file"},
        CommandRefusal{"badVersionInfoAfterAGoodConfiguration",
                {"$L", "$INI", "{X}", "pass", "$L", "--icon", "$ICO", "--version-info", "$BAD"},
                "$BAD: line 1: Version: unknown name"},
        CommandRefusal{"badConfigurationWithAGoodFace",
                {"$L", "$INI", "", "pass", "$OUT", "--icon", "$ICO", "--version-info", "$VER"},
                "the Upgrade Code must not be empty"}),
    [](const testing::TestParamInfo<CommandRefusal>& info) { return std::string(info.param.name); });

// Every build's launcher packed with every option: its resources read back
// hold the face asked for and everything else it had.
class BuiltLauncherFace : public testing::TestWithParam<std::string> {};

TEST_P(BuiltLauncherFace, CarriesEveryOptionAndKeepsItsOtherResources)
{
    Bytes original;
    if (!packer::readWholeFile(GetParam(), original)) {
        GTEST_SKIP() << GetParam() << " has not been built";
    }
    TempFolder folder;
    std::string launcher = folder.writeFile("app.exe", textOf(original));
    std::vector<synthetic::IconEntry> entries{synthetic::squareDib(16, 8), synthetic::squareDib(32),
                                              synthetic::squareDib(48), synthetic::squarePng(256)};
    std::string icon = folder.writeFile("app.ico", textOf(synthetic::iconFile(entries)));
    std::string version = folder.writeFile(
        "app.version",
        "FileVersion=3.1.4.1\nProductVersion=3.1\nProductName=\xE4\xBD\xA0\xE5\xA5\xBD\nLanguage=0804\n");
    std::string ini = folder.writeFile("app.ini", "[Application]\nMain Class=Hello\n");
    std::string output = folder.file("packed.exe");
    Outcome outcome = run({"pack", "--icon", icon, "--version-info", version, "--execution-level", "highestAvailable",
                           "--dpi-awareness", "system", "--long-path-aware", "--utf8-code-page",
                           "--windowless-from-explorer", launcher, ini, kUpgradeCode, "pass", output});
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    std::vector<Resource> before, after;
    std::string error;
    ASSERT_TRUE(packer::readPeResources(original, before, error)) << error;
    Bytes packed;
    ASSERT_TRUE(packer::readWholeFile(output, packed));
    ASSERT_TRUE(packer::readPeResources(packed, after, error)) << error;

    const Resource* group = packer::shownIconGroup(after);
    ASSERT_NE(group, nullptr);
    std::vector<packer::IconGroupEntry> listed;
    ASSERT_TRUE(packer::readIconGroup(group->data, listed, error)) << error;
    ASSERT_EQ(listed.size(), entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        auto image = std::find_if(after.begin(), after.end(), [&](const Resource& r) {
            return r.type == ResourceKey::number(packer::kIconResourceType) &&
                   r.name == ResourceKey::number(listed[n].id);
        });
        ASSERT_NE(image, after.end());
        EXPECT_EQ(image->data, entries[n].image);
        EXPECT_EQ(listed[n].bytes, entries[n].image.size());
    }

    std::vector<const Resource*> versions, manifests;
    for (const Resource& resource : after) {
        if (resource.type == ResourceKey::number(packer::kVersionResourceType)) {
            versions.push_back(&resource);
        }
        if (resource.type == ResourceKey::number(packer::kManifestResourceType)) {
            manifests.push_back(&resource);
        }
    }
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->language, ResourceKey::number(0x0804));
    packer::VersionInfo info;
    ASSERT_TRUE(packer::readVersionResource(versions[0]->data, info, error)) << error;
    EXPECT_EQ(info.fileVersion, (std::array<std::uint16_t, 4>{3, 1, 4, 1}));
    ASSERT_EQ(info.strings.size(), 3u);
    EXPECT_EQ(info.strings[2].value, u"\u4F60\u597D");

    ASSERT_EQ(manifests.size(), 1u);
    packer::ManifestSettings settings{packer::ExecutionLevel::highestAvailable, packer::DpiAwareness::system, true,
                                      true, true};
    EXPECT_EQ(textOf(manifests[0]->data), packer::manifestText(settings));

    // Everything else stays as it was.
    for (const Resource& existing : before) {
        bool face = existing.type == ResourceKey::number(packer::kIconResourceType) ||
                    existing.type == ResourceKey::number(packer::kIconGroupResourceType) ||
                    existing.type == ResourceKey::number(packer::kVersionResourceType) ||
                    existing.type == ResourceKey::number(packer::kManifestResourceType);
        if (face) {
            continue;
        }
        auto kept = std::find_if(after.begin(), after.end(), [&](const Resource& r) {
            return r.type == existing.type && r.name == existing.name && r.language == existing.language;
        });
        ASSERT_NE(kept, after.end());
        EXPECT_EQ(kept->data, existing.data);
    }
    std::u16string text;
    ASSERT_TRUE(packer::showConfiguration(output, kUpgradeCode, text, error)) << error;
    EXPECT_EQ(text, u"[Application]\r\nMain Class=Hello\r\n");

    // Without a manifest setting, the launcher's own manifest stays as built.
    std::string iconOnly = folder.file("icon-only.exe");
    ASSERT_EQ(run({"pack", "--icon", icon, launcher, iconOnly}).status, 0);
    Bytes iconOnlyBytes;
    std::vector<Resource> iconOnlyResources;
    ASSERT_TRUE(packer::readWholeFile(iconOnly, iconOnlyBytes));
    ASSERT_TRUE(packer::readPeResources(iconOnlyBytes, iconOnlyResources, error)) << error;
    for (const Resource& existing : before) {
        if (existing.type == ResourceKey::number(packer::kManifestResourceType)) {
            auto kept = std::find_if(iconOnlyResources.begin(), iconOnlyResources.end(), [&](const Resource& r) {
                return r.type == existing.type && r.name == existing.name && r.language == existing.language;
            });
            ASSERT_NE(kept, iconOnlyResources.end());
            EXPECT_EQ(kept->data, existing.data);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, BuiltLauncherFace, testing::ValuesIn(synthetic::builtLauncherPaths()),
                         synthetic::builtLauncherName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BuiltLauncherFace);

}  // namespace
