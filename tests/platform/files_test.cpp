#include "platform/files.h"

#include <cstddef>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "support/temp_folder.h"

namespace {

TEST(FindFirstMatches, FindsFilesAndFoldersOnly)
{
    TempFolder folder;
    std::string file = folder.writeFile("a.ini", "x");
    EXPECT_TRUE(platform::findFirstMatches(file));
    EXPECT_TRUE(platform::findFirstMatches(folder.path()));
    EXPECT_FALSE(platform::findFirstMatches(folder.file("missing.ini")));
    EXPECT_FALSE(platform::findFirstMatches(folder.file("missing") + platform::pathSeparator() + "a.ini"));
}

TEST(CreateDirectory, CreatesOnceAndFailsWhenPresentOrParentMissing)
{
    TempFolder folder;
    std::string created = folder.file("new");
    EXPECT_TRUE(platform::createDirectory(created));
    EXPECT_TRUE(platform::findFirstMatches(created));
    EXPECT_FALSE(platform::createDirectory(created));
    EXPECT_FALSE(platform::createDirectory(folder.file("no") + platform::pathSeparator() + "parent"));
}

TEST(CurrentDirectory, CanBeChangedAndRead)
{
    TempFolder folder;
    std::string before = platform::currentDirectory();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(platform::setCurrentDirectory(folder.path()));
    // Compare by content: the system may spell the folder differently
    // (a resolved link, a long name), but a file made there is found here.
    folder.writeFile("marker", "");
    EXPECT_TRUE(platform::findFirstMatches(platform::currentDirectory() + platform::pathSeparator() + "marker"));
    EXPECT_TRUE(platform::setCurrentDirectory(before));
    EXPECT_FALSE(platform::setCurrentDirectory(folder.file("missing")));
    EXPECT_EQ(platform::currentDirectory(), before);
}

}  // namespace

namespace {

TEST(PathType, TellsFilesFromFoldersAndMissingPaths)
{
    TempFolder folder;
    const std::string file = folder.writeFile("a.jar", "x");
    const char separator = platform::pathSeparator();
    struct Case {
        std::string path;
        platform::PathType type;
    } cases[] = {
        {file, platform::PathType::file},
        {folder.path(), platform::PathType::folder},
        {folder.path() + separator, platform::PathType::folder},
        {folder.file("missing"), platform::PathType::missing},
        {file + separator + "inside", platform::PathType::missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::pathType(c.path), c.type) << c.path;
    }
}

TEST(FileStamp, ChangesWithTheSizeOrTheLastWriteOnly)
{
    TempFolder folder;
    const std::string path = folder.writeFile("app.jar", "first");
    platform::FileStamp before;
    ASSERT_TRUE(platform::fileStamp(path, before));
    EXPECT_EQ(before.size, 5u);
    platform::FileStamp again;
    ASSERT_TRUE(platform::fileStamp(path, again));
    EXPECT_EQ(again.modified, before.modified);

    // The same size, written a minute later: as a product update leaves it.
    folder.writeFile("app.jar", "other");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::minutes(1));
    platform::FileStamp later;
    ASSERT_TRUE(platform::fileStamp(path, later));
    EXPECT_EQ(later.size, 5u);
    EXPECT_NE(later.modified, before.modified);

    folder.writeFile("app.jar", "longer");
    ASSERT_TRUE(platform::fileStamp(path, later));
    EXPECT_EQ(later.size, 6u);

    EXPECT_FALSE(platform::fileStamp(folder.file("missing.jar"), later));
}

TEST(FileNamesStartingWith, ListsFilesOfThePrefixAsWritten)
{
    TempFolder folder;
    for (const char* name : {"tool-1.jsa", "tool-1.jsa.lock", "tool-2.jsa", "Tool-3.jsa", "toolbox.jsa", "other"}) {
        folder.writeFile(name, "");
    }
    ASSERT_TRUE(platform::createDirectory(folder.file("tool-folder")));
    std::vector<std::string> names = platform::fileNamesStartingWith(folder.path(), "tool-");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tool-1.jsa", "tool-1.jsa.lock", "tool-2.jsa"}));
    EXPECT_EQ(platform::fileNamesStartingWith(folder.path(), "none-"), std::vector<std::string>{});
    EXPECT_EQ(platform::fileNamesStartingWith(folder.file("missing"), "tool-"), std::vector<std::string>{});
}

TEST(RemoveFile, RemovesFilesOnly)
{
    TempFolder folder;
    const std::string path = folder.writeFile("old.jsa", "x");
    EXPECT_TRUE(platform::removeFile(path));
    EXPECT_EQ(platform::pathType(path), platform::PathType::missing);
    EXPECT_FALSE(platform::removeFile(path));
    // As a VM writes its class-data archive.
    const std::string readOnly = folder.writeFile("read-only.jsa", "x");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    EXPECT_TRUE(platform::removeFile(readOnly));
    EXPECT_EQ(platform::pathType(readOnly), platform::PathType::missing);
    ASSERT_TRUE(platform::createDirectory(folder.file("sub")));
    EXPECT_FALSE(platform::removeFile(folder.file("sub")));
    EXPECT_EQ(platform::pathType(folder.file("sub")), platform::PathType::folder);
}

TEST(MakeFileWritable, GivesAReadOnlyFileBackItsWriteRightAndLeavesItsContent)
{
    TempFolder folder;
    namespace fs = std::filesystem;
    // As a VM writes its class-data archive.
    const std::string readOnly = folder.writeFile("read-only.jsa", "archive");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(fs::status(readOnly).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(platform::makeFileWritable(readOnly));
    EXPECT_NE(fs::status(readOnly).permissions() & fs::perms::owner_write, fs::perms::none);
    std::string content;
    ASSERT_TRUE(platform::readWholeFile(readOnly, content));
    EXPECT_EQ(content, "archive");
    // Already writable: nothing to do.
    EXPECT_TRUE(platform::makeFileWritable(readOnly));
    EXPECT_FALSE(platform::makeFileWritable(folder.file("missing")));
}

TEST(FileIsWritable, OpensWithoutChangingAndRefusesFoldersAndMissingFiles)
{
    TempFolder folder;
    const std::string file = folder.writeFile("archive", "content");
    EXPECT_TRUE(platform::fileIsWritable(file));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "content");
    EXPECT_FALSE(platform::fileIsWritable(folder.path()));
    EXPECT_FALSE(platform::fileIsWritable(folder.file("missing")));
}

}  // namespace

namespace {

// Bytes that no two offsets share a run of: a read from the wrong place or a
// chunk appended twice shows. NUL, CR and LF among them, which a text read
// would change.
std::string patternBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

TEST(ReadWholeFile, ReadsEveryByteAndLeavesTheResultAloneOnFailure)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string path;
        bool read;
        std::string content;
    } cases[] = {
        {"bytes as they stand", folder.writeFile("raw", std::string("a\r\nb\0c\n", 7)), true,
         std::string("a\r\nb\0c\n", 7)},
        {"empty file", folder.writeFile("empty", ""), true, ""},
        // Longer than one read of the file, so that the reads join up.
        {"several reads long", folder.writeFile("long", patternBytes(70000)), true, patternBytes(70000)},
        {"missing file", folder.file("missing"), false, ""},
        {"folder", folder.path(), false, ""},
    };
    for (const Case& c : cases) {
        std::string content = "untouched";
        EXPECT_EQ(platform::readWholeFile(c.path, content), c.read) << c.name;
        EXPECT_EQ(content, c.read ? c.content : "untouched") << c.name;
    }
}

TEST(ReadFileAt, ReadsAtAnyOffsetAndStopsWhereTheFileEnds)
{
    TempFolder folder;
    const std::string bytes = patternBytes(10000);
    platform::FileHandle file = platform::openFileForReading(folder.writeFile("data", bytes));
    ASSERT_TRUE(file);
    std::uint64_t size = 0;
    ASSERT_TRUE(platform::fileSize(file, size));
    EXPECT_EQ(size, bytes.size());
    struct Case {
        std::uint64_t offset;
        std::size_t count;
        std::size_t expected;  // bytes read, which match the file's from `offset`
    } cases[] = {
        {0, 16, 16},
        {4321, 3000, 3000},
        // In any order: a read does not depend on where the last one ended.
        {17, 1, 1},
        {9996, 16, 4},
        {10000, 16, 0},
        {20000, 16, 0},
        {std::uint64_t{1} << 40, 16, 0},
        {500, 0, 0},
    };
    for (const Case& c : cases) {
        std::string got(c.count, '\0');
        std::size_t read = platform::readFileAt(file, c.offset, got.data(), c.count);
        EXPECT_EQ(read, c.expected) << c.offset << "+" << c.count;
        if (read == c.expected && read > 0) {
            EXPECT_EQ(got.substr(0, read), bytes.substr(static_cast<std::size_t>(c.offset), read))
                << c.offset << "+" << c.count;
        }
    }
}

TEST(OpenFileForReading, RefusesMissingFilesAndFolders)
{
    TempFolder folder;
    const std::string file = folder.writeFile("present", "x");
    for (const std::string& path : {folder.file("missing"), file + platform::pathSeparator() + "inside", folder.path()}) {
        EXPECT_FALSE(platform::openFileForReading(path)) << path;
    }
    platform::FileHandle empty = platform::openFileForReading(folder.writeFile("empty", ""));
    ASSERT_TRUE(empty);
    std::uint64_t size = 1;
    EXPECT_TRUE(platform::fileSize(empty, size));
    EXPECT_EQ(size, 0u);
}

}  // namespace
