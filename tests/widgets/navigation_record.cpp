#include "navigation_record.h"

#include "link_window.h"
#include "platform/win32/windows_api.h"

namespace {

constexpr const char* kRecordName = "record.txt";

}  // namespace

NavigationRecord::NavigationRecord() : variable_("TARN_NAVIGATION_RECORD", folder_.file(kRecordName)) {}

std::string NavigationRecord::recorderPath()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder + "tarn_navigation_recorder.exe";
}

bool NavigationRecord::recorded() const
{
    return GetFileAttributesA(folder_.file(kRecordName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool NavigationRecord::waitForRecord() const
{
    return LinkWindow::pumpUntil([this] { return recorded(); });
}
