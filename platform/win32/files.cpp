#include "platform/files.h"

#include <algorithm>
#include <utility>

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// ReadFile takes a DWORD count; reads are split well below its limit.
constexpr std::size_t kReadChunkLimit = std::size_t{1} << 30;

struct FileSearchTraits {
    using Handle = HANDLE;
    static Handle invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void close(Handle handle) noexcept { win32::closeKeepingLastError(FindClose, handle); }
};

using FileSearch = ScopedHandle<FileSearchTraits>;

}  // namespace

bool findFirstMatches(const std::string& path)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(win32::wideText(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

bool createDirectory(const std::string& path)
{
    return CreateDirectoryW(win32::wideText(path).c_str(), nullptr) != 0;
}

std::string currentDirectory()
{
    DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) {
        return std::string();
    }
    std::wstring directory(needed, L'\0');
    DWORD length = GetCurrentDirectoryW(needed, directory.data());
    if (length == 0 || length >= needed) {
        return std::string();
    }
    return win32::utf8Text(directory.c_str(), length);
}

bool setCurrentDirectory(const std::string& path)
{
    return SetCurrentDirectoryW(win32::wideText(path).c_str()) != 0;
}

PathType pathType(const std::string& path)
{
    DWORD attributes = GetFileAttributesW(win32::wideText(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return PathType::missing;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathType::folder : PathType::file;
}

bool fileIsWritable(const std::string& path)
{
    // Shared every way, so that the test disturbs no one who has it open.
    FileHandle file = win32::ownFile(CreateFileW(win32::wideText(path).c_str(), GENERIC_WRITE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file);
}

bool fileStamp(const std::string& path, FileStamp& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(win32::wideText(path).c_str(), GetFileExInfoStandard, &data)) {
        return false;
    }
    stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.modified = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                     data.ftLastWriteTime.dwLowDateTime;
    return true;
}

std::vector<std::string> fileNamesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    FileSearch search(FindFirstFileW(win32::wideText(folder + (separated ? "" : "\\") + prefix + "*").c_str(), &found));
    if (!search) {
        return names;
    }
    do {
        // The pattern also matches short (8.3) names and ignores letter
        // case: only the long name, as given, counts.
        std::string name = win32::utf8Text(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(std::move(name));
        }
    } while (FindNextFileW(search.get(), &found));
    return names;
}

bool makeFileWritable(const std::string& path)
{
    const std::wstring wide = win32::wideText(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) == 0 ||
           SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != 0;
}

bool removeFile(const std::string& path)
{
    const std::wstring wide = win32::wideText(path);
    if (DeleteFileW(wide.c_str())) {
        return true;
    }
    // A read-only file is removed too, as Linux removes one: VMs write
    // their class-data archives read-only.
    DWORD error = GetLastError();
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != FILE_ATTRIBUTE_READONLY) {
        SetLastError(error);
        return false;
    }
    if (!SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        return false;
    }
    if (DeleteFileW(wide.c_str())) {
        return true;
    }
    // Left read-only, as it was, when it stays.
    error = GetLastError();
    SetFileAttributesW(wide.c_str(), attributes);
    SetLastError(error);
    return false;
}

void FileHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(reinterpret_cast<HANDLE>(handle));
}

FileHandle openFileForReading(const std::string& path)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
    return win32::ownFile(CreateFileW(win32::wideText(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool fileSize(const FileHandle& file, std::uint64_t& size)
{
    LARGE_INTEGER bytes;
    if (!GetFileSizeEx(win32::systemHandle(file), &bytes) || bytes.QuadPart < 0) {
        return false;
    }
    size = static_cast<std::uint64_t>(bytes.QuadPart);
    return true;
}

std::size_t readFileAt(const FileHandle& file, std::uint64_t offset, void* bytes, std::size_t count)
{
    auto* buffer = static_cast<unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        // The offset of a synchronous handle's read goes in the OVERLAPPED
        // block; the read then waits as any other.
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, kReadChunkLimit));
        DWORD got = 0;
        if (!ReadFile(win32::systemHandle(file), buffer + done, chunk, &got, &at) || got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

bool readWholeFile(const std::string& path, std::string& content)
{
    FileHandle file = openFileForReading(path);
    if (!file) {
        return false;
    }
    std::string bytes;
    char chunk[8192];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(win32::systemHandle(file), chunk, sizeof chunk, &got, nullptr)) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, got);
    }
    content = std::move(bytes);
    return true;
}

}  // namespace platform
