#include "vmhost/jar_manifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "support/temp_folder.h"
#include "support/zip_builder.h"

namespace {

const std::string kManifestName = "META-INF/MANIFEST.MF";
const std::string kManifestText = "Manifest-Version: 1.0\r\nClass-Path: lib/a.jar classes/\r\n\r\n";
const std::size_t kSizeLimit = 1024 * 1024;

ZipEntry manifestEntry(ZipMethod method, const std::string& content = kManifestText)
{
    ZipEntry entry;
    entry.name = kManifestName;
    entry.content = content;
    entry.method = method;
    return entry;
}

ZipEntry otherEntry(const std::string& name, const std::string& content)
{
    ZipEntry entry;
    entry.name = name;
    entry.content = content;
    entry.method = ZipMethod::deflated;
    return entry;
}

ZipEntry changed(ZipEntry entry, const std::function<void(ZipEntry&)>& change)
{
    change(entry);
    return entry;
}

ZipLayout layout(const std::function<void(ZipLayout&)>& change)
{
    ZipLayout layout;
    change(layout);
    return layout;
}

// Text that deflate cannot shrink much, so that its stream takes several reads.
std::string scrambledText(std::size_t size)
{
    std::string text;
    std::uint32_t state = 12345;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += static_cast<char>('!' + (state >> 16) % 90);
    }
    return text;
}

struct ReadCase {
    const char* name;
    std::vector<ZipEntry> entries;
    ZipLayout layout;
    std::optional<std::string> manifest;  // what is read; none when it fails
    std::optional<std::string> rawBytes;  // the file instead of a zip file
    std::size_t cut = 0;                  // bytes cut off the file's end
};

void PrintTo(const ReadCase& example, std::ostream* out) { *out << example.name; }

ReadCase reads(const char* name, std::vector<ZipEntry> entries, ZipLayout zipLayout = {})
{
    std::optional<std::string> manifest;
    for (const ZipEntry& entry : entries) {
        if (entry.name == kManifestName) {
            manifest = entry.content;
        }
    }
    return ReadCase{name, std::move(entries), std::move(zipLayout), manifest, std::nullopt, 0};
}

ReadCase fails(const char* name, std::vector<ZipEntry> entries, ZipLayout zipLayout = {})
{
    return ReadCase{name, std::move(entries), std::move(zipLayout), std::nullopt, std::nullopt, 0};
}

ReadCase failsOnBytes(const char* name, std::string bytes)
{
    return ReadCase{name, {}, {}, std::nullopt, std::move(bytes), 0};
}

ReadCase failsCut(const char* name, std::size_t cut)
{
    return ReadCase{name, {manifestEntry(ZipMethod::deflated)}, {}, std::nullopt, std::nullopt, cut};
}

class JarManifestRead : public testing::TestWithParam<ReadCase> {};

TEST_P(JarManifestRead, IsTheEntryOrUntouched)
{
    TempFolder folder;
    std::string bytes = GetParam().rawBytes.value_or(zipFileBytes(GetParam().entries, GetParam().layout));
    bytes.resize(bytes.size() - GetParam().cut);
    std::string manifest = "untouched";
    EXPECT_EQ(readJarManifest(folder.writeFile("app.jar", bytes), manifest), GetParam().manifest.has_value());
    std::string expected = GetParam().manifest.value_or("untouched");
    EXPECT_TRUE(manifest == expected) << "read " << manifest.size() << " bytes, expected " << expected.size()
                                      << "; the start: " << manifest.substr(0, 80);
}

const std::string kClassBytes = std::string("\xCA\xFE\xBA\xBE\0\0\0\x41", 8) + "example/Main";

INSTANTIATE_TEST_SUITE_P(
    Cases, JarManifestRead,
    testing::Values(
        reads("stored", {manifestEntry(ZipMethod::stored)}),
        reads("deflated", {manifestEntry(ZipMethod::deflated)}),
        reads("afterOtherEntries",
              {otherEntry("META-INF/", ""), otherEntry("example/Main.class", kClassBytes),
               manifestEntry(ZipMethod::deflated), otherEntry("example/Other.class", kClassBytes)}),
        // The jar tool's way: sizes and CRC only after the data and in the directory.
        reads("withDataDescriptor",
              {otherEntry("META-INF/", ""),
               changed(manifestEntry(ZipMethod::deflated), [](ZipEntry& e) { e.dataDescriptor = true; })}),
        reads("commentAtTheEnd", {manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.comment = "an end signature PK\x05\x06 inside, and more text"; })),
        // Beyond the short tail read first, up to the longest comment a zip can hold.
        reads("longestComment", {manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.comment = std::string(0xFFFF, 'c'); })),
        reads("zip64EndRecords", {otherEntry("example/Main.class", kClassBytes), manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.zip64 = true; })),
        reads("stubBeforeTheZip", {otherEntry("example/Main.class", kClassBytes), manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.stub = "MZ" + std::string(4094, '\x90'); })),
        reads("empty", {manifestEntry(ZipMethod::deflated, "")}),
        reads("spansSeveralReads", {manifestEntry(ZipMethod::deflated, scrambledText(200 * 1024))}),
        reads("atTheSizeLimit", {manifestEntry(ZipMethod::deflated, std::string(kSizeLimit, 'x'))}),
        failsOnBytes("notAZip", kManifestText),
        failsOnBytes("emptyFile", ""),
        fails("noManifest", {otherEntry("example/Main.class", kClassBytes)}),
        fails("nameInOtherCase", {changed(manifestEntry(ZipMethod::stored), [](ZipEntry& e) {
                  e.name = "meta-inf/manifest.mf";
              })}),
        failsCut("truncated", 10),
        fails("directoryOffsetPastTheEnd", {manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.claimedDirectoryOffset = 0x7FFFFFFF; })),
        fails("directorySizePastTheStart", {manifestEntry(ZipMethod::deflated)},
              layout([](ZipLayout& l) { l.claimedDirectorySize = 0x7FFFFFFF; })),
        // A size that lies with a CRC to match the lie: only the sizes can tell.
        fails("sizeSmallerThanTheData", {changed(manifestEntry(ZipMethod::deflated), [](ZipEntry& e) {
                  e.claimedSize = static_cast<std::uint32_t>(e.content.size() - 1);
                  e.claimedCrc = crcOf(e.content.substr(0, e.content.size() - 1));
              })}),
        fails("sizeLargerThanTheData", {changed(manifestEntry(ZipMethod::deflated), [](ZipEntry& e) {
                  e.claimedSize = static_cast<std::uint32_t>(e.content.size() + 1);
                  e.claimedCrc = crcOf(e.content + '\0');
              })}),
        // The central directory, which starts with 'P', follows the data.
        fails("storedSizeLargerThanTheData", {changed(manifestEntry(ZipMethod::stored), [](ZipEntry& e) {
                  e.claimedSize = static_cast<std::uint32_t>(e.content.size() + 1);
                  e.claimedCrc = crcOf(e.content + 'P');
              })}),
        fails("crcMismatch",
              {changed(manifestEntry(ZipMethod::deflated), [](ZipEntry& e) { e.claimedCrc = 0x12345678; })}),
        fails("otherMethod",
              {changed(manifestEntry(ZipMethod::deflated), [](ZipEntry& e) { e.claimedMethod = 12; })}),
        fails("encrypted", {changed(manifestEntry(ZipMethod::stored), [](ZipEntry& e) { e.flags = 1; })}),
        fails("localHeaderElsewhere",
              {changed(manifestEntry(ZipMethod::stored), [](ZipEntry& e) { e.claimedLocalOffset = 1; })}),
        fails("overTheSizeLimit", {manifestEntry(ZipMethod::deflated, std::string(kSizeLimit + 1, 'x'))})),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(JarManifestRead, MissingFileLeavesTheManifestUntouched)
{
    TempFolder folder;
    std::string manifest = "untouched";
    EXPECT_FALSE(readJarManifest(folder.file("missing.jar"), manifest));
    EXPECT_EQ(manifest, "untouched");
}

#ifdef TARN_TEST_TOOL_JAR
// A JAR made by the JDK's jar tool from tests/unit/jar_tool.mf: CR LF line
// ends, the long line wrapped at 72 bytes, the manifest deflated after the
// META-INF/ entry with a data descriptor.
TEST(JarManifestOfJarTool, GivesItsClassPathToBothReaders)
{
    std::string manifest;
    ASSERT_TRUE(readJarManifest(TARN_TEST_TOOL_JAR, manifest));
    EXPECT_EQ(manifestClassPath(manifest), (StringList{"lib/first-library-with-a-long-name.jar",
                                                       "lib/second library.jar", "classes/"}));
    EXPECT_EQ(manifestClassPathAsArchived(manifest), (StringList{"lib/first-library-with-a-long-name.jar",
                                                                 "lib/second%20library.jar", "classes/"}));
}
#endif

struct ClassPathCase {
    const char* name;
    std::string manifest;
    StringList paths;
};

class JarManifestClassPath : public testing::TestWithParam<ClassPathCase> {};

TEST_P(JarManifestClassPath, IsTheMainSectionsAttribute)
{
    EXPECT_EQ(manifestClassPath(GetParam().manifest), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JarManifestClassPath,
    testing::Values(
        ClassPathCase{"crLfLineEnds", "Manifest-Version: 1.0\r\nClass-Path: a.jar lib/b.jar\r\nMain-Class: M\r\n\r\n",
                      {"a.jar", "lib/b.jar"}},
        ClassPathCase{"lfLineEnds", "Manifest-Version: 1.0\nClass-Path: a.jar lib/b.jar\nMain-Class: M\n",
                      {"a.jar", "lib/b.jar"}},
        ClassPathCase{"crLineEnds", "Manifest-Version: 1.0\rClass-Path: a.jar lib/b.jar\rMain-Class: M\r",
                      {"a.jar", "lib/b.jar"}},
        ClassPathCase{"continuationLines",
                      "Class-Path: lib/first-lo\r\n ng.jar lib/sec\n ond.jar\r  classes/\r\nMain-Class: M\r\n",
                      {"lib/first-long.jar", "lib/second.jar", "classes/"}},
        ClassPathCase{"nameInAnyCase", "CLASS-path: a.jar\n", {"a.jar"}},
        ClassPathCase{"lastOfSeveral", "Class-Path: a.jar\nclass-path: b.jar\n", {"b.jar"}},
        ClassPathCase{"laterSectionIgnored", "Manifest-Version: 1.0\n\nName: example/\nClass-Path: b.jar\n", {}},
        ClassPathCase{"mainSectionBeforeALaterOne",
                      "Class-Path: a.jar\r\n\r\nName: example/\r\nClass-Path: b.jar\r\n", {"a.jar"}},
        ClassPathCase{"severalSpaces", "Class-Path:   a.jar    b.jar  \n", {"a.jar", "b.jar"}},
        ClassPathCase{"percentDecoded", "Class-Path: my%20lib/a%2bb.jar caf%C3%A9.jar 100%.jar %zz.jar\n",
                      {"my lib/a+b.jar", "caf\xC3\xA9.jar", "100%.jar", "%zz.jar"}},
        ClassPathCase{"fileUrls",
                      "Class-Path: file:lib/a.jar file:/opt/app/b.jar file:///C:/app/c.jar "
                      "file://localhost/srv/d.jar file://server/share/e.jar FILE:/x%20y/\n",
                      {"lib/a.jar", "/opt/app/b.jar", "C:/app/c.jar", "/srv/d.jar", "//server/share/e.jar", "/x y/"}},
        ClassPathCase{"otherSchemesDropped",
                      "Class-Path: http://example.com/a.jar jar:file:/b.jar!/ c.jar C:/d.jar\n", {"c.jar"}},
        ClassPathCase{"nulDropped", "Class-Path: classes%00.jar c.jar\n", {"c.jar"}},
        ClassPathCase{"noSpaceAfterTheColon", "Class-Path:a.jar\n", {}},
        ClassPathCase{"lastLineWithoutItsEnd", "Manifest-Version: 1.0\nClass-Path: a.jar", {}},
        ClassPathCase{"none", "Manifest-Version: 1.0\r\nMain-Class: M\r\n\r\n", {}}),
    [](const testing::TestParamInfo<ClassPathCase>& info) { return std::string(info.param.name); });

struct MainClassCase {
    const char* name;
    std::string manifest;
    std::string mainClass;
};

class JarManifestMainClass : public testing::TestWithParam<MainClassCase> {};

TEST_P(JarManifestMainClass, IsTheMainSectionsAttribute)
{
    EXPECT_EQ(manifestMainClass(GetParam().manifest), GetParam().mainClass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JarManifestMainClass,
    testing::Values(
        MainClassCase{"plain", "Manifest-Version: 1.0\r\nMain-Class: com.example.Main\r\n\r\n", "com.example.Main"},
        MainClassCase{"nameInAnyCase", "MAIN-class: com.example.Main\n", "com.example.Main"},
        MainClassCase{"continuationLines", "Main-Class: com.exa\r\n mple.Ma\n in\r\n", "com.example.Main"},
        MainClassCase{"blanksAndTabsAround", "Main-Class:  \tcom.example.Main \t\n", "com.example.Main"},
        MainClassCase{"lastOfSeveral", "Main-Class: a.First\nMain-Class: b.Second\n", "b.Second"},
        MainClassCase{"utf8Kept", "Main-Class: caf\xC3\xA9.Main\n", "caf\xC3\xA9.Main"},
        MainClassCase{"laterSectionIgnored", "Manifest-Version: 1.0\n\nName: a/\nMain-Class: a.Main\n", ""},
        MainClassCase{"blankValue", "Main-Class:  \n", ""},
        MainClassCase{"lastLineWithoutItsEnd", "Manifest-Version: 1.0\nMain-Class: a.Main", ""},
        MainClassCase{"otherAttributeOnly", "Main-Classes: a.Main\nClass-Path: a.jar\n", ""}),
    [](const testing::TestParamInfo<MainClassCase>& info) { return std::string(info.param.name); });

// The archive code's reading: continuations joined before anything is
// split, any section, the exact name, the last such line, raw pieces.
TEST(JarManifestClassPathAsArchived, IsWhatTheVmReads)
{
    struct Case {
        const char* name;
        std::string manifest;
        StringList pieces;
    } cases[] = {
        // The jar tool wraps at 72 bytes; right after a '/' the first line
        // alone would name the folder "/usr/".
        {"wrappedAfterASlash",
         "Manifest-Version: 1.0\r\nClass-Path: /usr/share/java/a.jar /usr/\r\n share/java/b.jar\r\n\r\n",
         {"/usr/share/java/a.jar", "/usr/share/java/b.jar"}},
        {"wrappedInsideAName", "Class-Path: lib/a\n b.jar lib/\n c.jar\n", {"lib/ab.jar", "lib/c.jar"}},
        {"wrappedTwice", "Class-Path: lib/\r\n x/\r\n y.jar\r\n", {"lib/x/y.jar"}},
        // Only the first space of a continuation goes: the second separates.
        {"continuationWithTwoSpaces", "Class-Path: a.jar\n  b.jar\n", {"a.jar", "b.jar"}},
        {"laterSection", "Manifest-Version: 1.0\r\n\r\nName: a/\r\nClass-Path: classes/\r\n", {"classes/"}},
        {"notDecoded", "Class-Path: my%20classes/\n", {"my%20classes/"}},
        {"lastExactLineCounts", "Class-Path: a/\nClass-Path: d/ e/\nclass-path: b/\nClass-Path:c/\n", {"d/", "e/"}},
        // A lone CR ends no line: the name that follows it is part of the value.
        {"loneCrEndsNoLine", "Class-Path: a.jar\rClass-Path: b/\n", {"a.jar\rClass-Path:", "b/"}},
        {"lastLineWithoutItsEnd", "Class-Path: a.jar\nClass-Path: last-line-without-its-end/", {"a.jar"}},
        {"continuedLastLineWithoutItsEnd", "Class-Path: a.jar\n b/", {}},
        {"none", "Main-Class: M\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manifestClassPathAsArchived(c.manifest), c.pieces) << c.name;
    }
}

}  // namespace
