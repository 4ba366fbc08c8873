// The shell's folder browser of another process, worked as a user works it:
// open the folders of a path one by one in its tree, select the last one,
// press OK.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace dialog_test {

// The visible window of process `processId` that `owner` owns, waited for
// up to `milliseconds`; null when none shows.
HWND waitForOwnedWindow(DWORD processId, HWND owner, DWORD milliseconds);

// Chooses the folder `path` (a full path with a drive letter, in UTF-8) in `browser`,
// a folder browser of the process `process`, and presses its OK. False, with
// what went wrong in `failure`, when the path cannot be walked.
bool chooseFolder(HWND browser, HANDLE process, const std::string& path, std::string& failure);

}  // namespace dialog_test
