// Work done in Java from a thread of the launcher's own that the VM has not
// made: attached for the work, detached after it.
#pragma once

#include "base/jni.h"

using AttachedWork = void (*)(jni::JNIEnv* env, void* data);

// Attaches the calling thread to `vm`, runs `work`, prints any exception
// the work leaves pending to the VM's error stream, and detaches. False
// when the VM refuses the thread (one that has been destroyed does); the
// work does not run then.
bool runAttached(jni::JavaVM* vm, AttachedWork work, void* data);
