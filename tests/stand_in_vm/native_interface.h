// The stand-in VM's native interface table and the one JNIEnv that uses it.
#pragma once

#include "base/jni.h"

namespace stand_in {

jni::JNIEnv* environment();

}  // namespace stand_in
