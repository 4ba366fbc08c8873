// The VM's own printing, as a real VM does it: through the "vfprintf" hook
// that the launcher's options hand over, or else to its standard error.
#pragma once

#include "base/jni.h"

namespace stand_in {

// Takes the hook of a "vfprintf" option (its extraInfo).
void takePrintHook(const jni::JavaVMOption& option);

// Prints one line to the VM's standard error, the way the VM chose.
void printError(const char* format, const char* value);

}  // namespace stand_in
