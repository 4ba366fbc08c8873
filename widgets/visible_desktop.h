// Whether a dialog of this process would reach a user. Windows build only.
#pragma once

namespace widgets {

// False on a window station that no user sees (a service's, started by the
// control manager), where a dialog would wait for an answer that never
// comes. True where the station cannot be asked, so that the dialog is
// shown as before.
bool userCanSeeWindows();

}  // namespace widgets
