// Whether someone is there to answer a question: the host build asks on the
// terminal where the Windows build shows a dialog.
#pragma once

namespace platform {

// True when standard input and standard output are both terminals, so that
// a question printed is seen and its answer typed. Scripts, pipes and
// services get false and are never kept waiting.
[[nodiscard]] bool standardStreamsAreTerminals();

}  // namespace platform
