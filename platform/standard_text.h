// The launcher's own text on its standard output and standard error.
#pragma once

#include <string_view>

namespace platform {

enum class StandardStream { output, error };

// Writes `utf8` to `stream` through the C runtime's stream of the same
// name, after what that stream holds already. A console shows every
// character, whatever the code page; a file or a pipe gets the text in the
// ANSI code page, as other console programs write there, so that the
// programs that read it decode it as they always have.
void writeStandardText(StandardStream stream, std::string_view utf8);

}  // namespace platform
