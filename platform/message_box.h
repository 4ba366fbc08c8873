// A failure shown in a window, for the launcher that has no console to
// print it on.
#pragma once

#include <string>

namespace platform {

// Shows `text` with the error icon and one OK button, titled `title` (the
// executable's file name without its extension when empty), and returns
// once it is closed. Shows nothing where no user sees the process's windows
// (a service's window station), where a box would wait for ever. Linux has
// no windowless launcher: nothing is shown there.
void showErrorBox(const std::string& title, const std::string& text);

// Whether the windows this process shows reach a user: false on a window
// station that no user sees (a service's, started by the control manager),
// where a dialog would wait for an answer that never comes, and on Linux,
// whose launcher shows none. True where the station cannot be asked.
[[nodiscard]] bool userCanSeeWindows();

}  // namespace platform
