// Opening a link's address without holding up the window that asked: the
// shell may take seconds to start a browser, so the open runs on a thread
// of its own and its outcome comes back as a message. Windows build only.
#pragma once

#include "platform/win32/windows_api.h"

namespace widgets {

// Opens an address; true on success. Runs on the opening thread, inside its
// COM apartment.
using LinkOpener = bool (*)(const char* address);

// The shell's "open" verb (ShellExecute) on `address` (UTF-8), shown
// normally, without an owner window.
bool openWithShell(const char* address);

// Starts `opener(address)` on a new thread that has a single-threaded COM
// apartment without OLE1 DDE, as ShellExecute asks of its callers, and
// returns at once. When the opener is done, the thread posts `doneMessage`
// to `window`: first parameter 1 on success, else 0. False when the thread
// cannot be started; nothing is posted then.
bool openInBackground(HWND window, UINT doneMessage, const char* address, LinkOpener opener);

}  // namespace widgets
