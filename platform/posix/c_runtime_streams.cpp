#include "platform/c_runtime_streams.h"

namespace platform {

// The C library's standard error is unbuffered whatever it writes to, and
// every library of the process shares it.
void unbufferLoadedErrorStreams()
{
}

}  // namespace platform
