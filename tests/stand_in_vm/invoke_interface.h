// The stand-in VM's invocation interface and the one JavaVM that uses it.
#pragma once

#include "base/jni.h"

namespace stand_in {

jni::JavaVM* virtualMachine();

}  // namespace stand_in
