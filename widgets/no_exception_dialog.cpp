// The Linux launcher is never windowless (platform::launcherIsWindowless),
// so nothing asks this question there; the answer is the console
// launcher's, which goes on.
#include "widgets/exception_dialog.h"

namespace widgets {

ExceptionAnswer askAboutUncaughtException(std::u16string_view) { return ExceptionAnswer::ignore; }

}  // namespace widgets
