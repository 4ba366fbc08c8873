// The standard streams of the C runtimes that libraries loaded into the
// process use, the Java VM's among them.
#pragma once

namespace platform {

// Makes the standard error of every C runtime that the process has loaded
// unbuffered, as it is on a console. A C runtime holds back what is written
// to a standard error that is a file or a pipe until its buffer fills or
// the process ends, while Java writes System.err straight to the handle:
// the words that the VM prints itself ("Exception in thread "main" ")
// would come after the description they begin.
void unbufferLoadedErrorStreams();

}  // namespace platform
