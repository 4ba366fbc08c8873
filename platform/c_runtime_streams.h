// The standard streams of the C runtimes that libraries loaded into the
// process use, the Java VM's among them.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Makes the standard error of every C runtime that the process has loaded
// unbuffered, as it is on a console. A C runtime holds back what is written
// to a standard error that is a file or a pipe until its buffer fills or
// the process ends, while Java writes System.err straight to the handle:
// the words that the VM prints itself ("Exception in thread "main" ")
// would come after the description they begin.
void unbufferLoadedErrorStreams();

// Writes `length` bytes of `text` to `stream`, a stream of whichever C
// runtime the process has loaded (a VM's own hands its streams out), and
// flushes it. On Windows each runtime has its own FILE, and only the one
// that made it may write to it: the runtime whose image holds the stream
// writes. A stream that no loaded image holds is left alone.
void writeToForeignStream(std::FILE* stream, const char* text, std::size_t length);

}  // namespace platform
