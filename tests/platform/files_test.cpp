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

#include "platform/file_lock.h"
#include "platform/file_names.h"
#include "platform/file_replacement.h"
#include "support/temp_folder.h"
#include "support/wide_names.h"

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

namespace {

// Files and folders named outside the ANSI code page, each function of the
// seam on each name (run under Wine with code page 1252 by the test
// files_outside_the_code_page too).
class FilesNamedOutsideTheCodePage : public testing::TestWithParam<WideName> {
protected:
    void SetUp() override
    {
        folder_ = temp_.file(GetParam().text);
        ASSERT_TRUE(platform::createDirectory(folder_));
    }

    std::string inFolder(const std::string& name) const { return folder_ + platform::pathSeparator() + name; }

    TempFolder temp_;
    std::string folder_;
};

TEST_P(FilesNamedOutsideTheCodePage, AreWrittenFoundReadAndRemoved)
{
    const std::string& text = GetParam().text;
    EXPECT_TRUE(platform::findFirstMatches(folder_));
    EXPECT_EQ(platform::pathType(folder_), platform::PathType::folder);
    EXPECT_FALSE(platform::createDirectory(folder_));

    const std::string file = inFolder(text + ".jar");
    ASSERT_TRUE(platform::replaceFileContent(file, "first " + text, ""));
    ASSERT_TRUE(platform::replaceFileContent(file, "second " + text, file));
    EXPECT_TRUE(platform::findFirstMatches(file));
    EXPECT_EQ(platform::pathType(file), platform::PathType::file);
    EXPECT_TRUE(platform::fileIsWritable(file));
    std::string content;
    ASSERT_TRUE(platform::readWholeFile(file, content));
    EXPECT_EQ(content, "second " + text);
    platform::FileStamp stamp;
    ASSERT_TRUE(platform::fileStamp(file, stamp));
    EXPECT_EQ(stamp.size, content.size());
    // The name as the system lists it, and only the replacement's: its
    // temporary file is gone.
    EXPECT_EQ(platform::fileNamesStartingWith(folder_, text), std::vector<std::string>{text + ".jar"});

    std::filesystem::permissions(std::filesystem::u8path(file), std::filesystem::perms::owner_read);
    EXPECT_TRUE(platform::makeFileWritable(file));
    EXPECT_TRUE(platform::fileIsWritable(file));
    EXPECT_TRUE(platform::removeFile(file));
    EXPECT_EQ(platform::pathType(file), platform::PathType::missing);
    EXPECT_FALSE(platform::removeFile(file));
}

TEST_P(FilesNamedOutsideTheCodePage, AreHeldAndRemovedWhileHeld)
{
    const std::string path = inFolder(GetParam().text + ".lock");
    platform::FileLockHandle lock = platform::holdFileExclusively(path);
    ASSERT_TRUE(lock);
    EXPECT_EQ(platform::pathType(path), platform::PathType::file);
    EXPECT_TRUE(platform::removeHeldFile(std::move(lock), path));
    EXPECT_EQ(platform::pathType(path), platform::PathType::missing);
}

TEST_P(FilesNamedOutsideTheCodePage, AFolderSoNamedIsTheCurrentOne)
{
    const std::string before = platform::currentDirectory();
    ASSERT_TRUE(platform::setCurrentDirectory(folder_));
    const std::string current = platform::currentDirectory();
    ASSERT_TRUE(platform::setCurrentDirectory(before));
    // The system may spell the folders above differently; its own name is
    // as given.
    const std::string& text = GetParam().text;
    ASSERT_GE(current.size(), text.size()) << current;
    EXPECT_EQ(current.substr(current.size() - text.size()), text);
}

INSTANTIATE_TEST_SUITE_P(Names, FilesNamedOutsideTheCodePage, testing::ValuesIn(wideNames()),
                         [](const testing::TestParamInfo<WideName>& info) { return std::string(info.param.name); });

}  // namespace
