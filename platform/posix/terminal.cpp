#include "platform/terminal.h"

#include <unistd.h>

namespace platform {

bool standardStreamsAreTerminals()
{
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

}  // namespace platform
