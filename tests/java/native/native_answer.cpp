// The native half of tarn.fixtures.NativeAnswer: a library that the Java
// program finds through java.library.path, as a product's own DLLs are.
#include "base/jni.h"

extern "C" TARN_NATIVE_EXPORT jni::jint TARN_JNICALL Java_tarn_fixtures_NativeAnswer_answer(jni::JNIEnv*, jni::jclass)
{
    return 42;
}
