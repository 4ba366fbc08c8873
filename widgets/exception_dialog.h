// The question after a Java program's main ended by throwing, in the
// windowless launcher (which has no console to describe it on): dialog 231,
// "Java Exception", shows the exception's report and lets the user go on or
// stop the program.
#pragma once

#include <string_view>

namespace widgets {

enum class ExceptionAnswer { ignore, stop };

// Shows the dialog, modal, owned by no window, centred and in front, with
// `report` in its read-only edit, and waits for the answer. Only the Stop
// button stops: Ignore, Enter, Escape and the close box all ignore, so that
// a user who just wants the dialog gone loses nothing. Ignore, without a
// dialog, where no user could see one (a service) or it cannot be made.
ExceptionAnswer askAboutUncaughtException(std::u16string_view report);

}  // namespace widgets
