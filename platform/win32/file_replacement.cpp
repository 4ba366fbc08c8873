#include "platform/file_replacement.h"

#include <algorithm>
#include <atomic>

#include "platform/files.h"
#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file beside `target` under a name that no other writer, in this
// process or another, is using.
FileHandle createFileBeside(const std::string& target, std::string& path)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = target + ".tarn-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
        FileHandle file = win32::ownFile(CreateFileW(win32::wideText(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return FileHandle();
}

}  // namespace

bool replaceFileContent(const std::string& target, std::string_view content, const std::string& permissionsModel)
{
    // A new file takes its access rights from its folder, and any file may be
    // run: there is nothing to carry over. Only the model must exist.
    if (!permissionsModel.empty() &&
        GetFileAttributesW(win32::wideText(permissionsModel).c_str()) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    std::string temporary;
    FileHandle file = createFileBeside(target, temporary);
    if (!file) {
        return false;
    }
    bool written = writeAll(win32::systemHandle(file), content) && FlushFileBuffers(win32::systemHandle(file));
    file.reset();
    // Within one folder this is a rename, which the file system does in one
    // step; write-through so that the new name is on the disk when we return.
    if (!written ||
        !MoveFileExW(win32::wideText(temporary).c_str(), win32::wideText(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        DeleteFileW(win32::wideText(temporary).c_str());
        SetLastError(error);
        return false;
    }
    return true;
}

}  // namespace platform
