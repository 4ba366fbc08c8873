// The library's exports, named as a Java runtime's VM library names them.
// TARN_STAND_IN_EXPORT comes from the build: the system's way to export a
// function from a shared library.
#pragma once

#include "base/jni.h"

extern "C" {

TARN_STAND_IN_EXPORT jni::jint TARN_JNICALL JNI_CreateJavaVM(jni::JavaVM** vm, void** env, void* arguments);
TARN_STAND_IN_EXPORT jni::jint TARN_JNICALL JNI_GetDefaultJavaVMInitArgs(void* arguments);

}
