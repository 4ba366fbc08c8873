#include "platform/c_runtime_streams.h"

namespace platform {

// The C library's standard error is unbuffered whatever it writes to, and
// every library of the process shares it.
void unbufferLoadedErrorStreams()
{
}

// One C library serves every library of the process.
void writeToForeignStream(std::FILE* stream, const char* text, std::size_t length)
{
    std::fwrite(text, 1, length, stream);
    std::fflush(stream);
}

}  // namespace platform
