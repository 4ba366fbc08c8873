// Which kind of launcher this process is: the console launcher, or the
// windowless one that desktop programs ship (built from the same sources
// for the Windows GUI subsystem, as javaw.exe is beside java.exe).
#pragma once

namespace platform {

// True in the windowless launcher: it has no console, so what the console
// launcher prints for a person is shown in a window instead. Always false
// on Linux, whose launcher is started from a terminal or by the system.
[[nodiscard]] bool launcherIsWindowless();

}  // namespace platform
