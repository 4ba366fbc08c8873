// Files and folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scoped_handle.h"

namespace platform {

// True when a search for the exact path finds an entry (file or folder).
[[nodiscard]] bool findFirstMatches(const std::string& path);

// Creates one folder with default permissions. False when it cannot be
// created, including when it exists already.
bool createDirectory(const std::string& path);

// The current directory of the process; empty when it cannot be read.
[[nodiscard]] std::string currentDirectory();

[[nodiscard]] bool setCurrentDirectory(const std::string& path);

enum class PathType { missing, file, folder };

// What lies at `path`: a folder, a file (anything that is not a folder), or
// nothing that can be seen.
[[nodiscard]] PathType pathType(const std::string& path);

// True when the existing file at `path` can be opened for writing; the file
// is left as it is.
[[nodiscard]] bool fileIsWritable(const std::string& path);

// What tells one version of a file from another without reading it: its
// size and the time of its last write, in the system's own units.
struct FileStamp {
    std::uint64_t size = 0;
    std::uint64_t modified = 0;
};

// The stamp of the file at `path`. False when nothing is there or it cannot
// be looked at.
[[nodiscard]] bool fileStamp(const std::string& path, FileStamp& stamp);

// The names (not paths) of the files in `folder` (which may end with a
// separator) whose names start with `prefix`, letter case as given, in the
// order the system lists them; folders are left out. Empty when the folder
// cannot be read.
[[nodiscard]] std::vector<std::string> fileNamesStartingWith(const std::string& folder, const std::string& prefix);

// Makes the existing file at `path` writable where it is read-only: clears
// its read-only attribute on Windows, gives its owner the right to write on
// Linux. False when it cannot be changed, with the reason in lastErrorCode().
bool makeFileWritable(const std::string& path);

// Removes the file at `path`, a read-only one too (on Windows as on Linux).
// False when it cannot be removed, with the reason in lastErrorCode(); on
// Windows also when a holder has it open without sharing its removal.
bool removeFile(const std::string& path);

// An open file, owned: one opened here for reading, or one that
// holdFileExclusively holds.
struct FileHandleTraits {
    using Handle = std::intptr_t;
    static Handle invalid() noexcept { return -1; }
    // Leaves the last error as it was.
    static void close(Handle handle) noexcept;
};

using FileHandle = ScopedHandle<FileHandleTraits>;

// Opens the existing file at `path` for reading, shared with other readers
// and writers (on Windows also with one who deletes or renames it, as the
// loader does): an installer or a running VM may hold it. Empty when it
// cannot be opened or is a folder, with the reason in lastErrorCode().
[[nodiscard]] FileHandle openFileForReading(const std::string& path);

// The size of the open file in bytes. False when the system cannot say.
[[nodiscard]] bool fileSize(const FileHandle& file, std::uint64_t& size);

// Reads up to `count` bytes at `offset` of the open file into `bytes` and
// gives how many it read: fewer only where the file ends or reading fails.
[[nodiscard]] std::size_t readFileAt(const FileHandle& file, std::uint64_t offset, void* bytes, std::size_t count);

// The whole content of the file at `path`, read to its end, so that files
// whose size the system does not know (those of /proc) read too; for the
// small files the launcher reads. False when it cannot be opened or read,
// with the reason in lastErrorCode(); `content` is then untouched.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string& content);

}  // namespace platform
