// Narrow strings handed to Java: the system's ANSI text, converted to
// UTF-16 by the launcher itself.
#pragma once

#include <string>

#include "base/jni.h"
#include "base/string_list.h"

// A new local reference to a java.lang.String holding the text's
// characters, or null (an exception may then be pending).
jni::jstring newPlatformString(jni::JNIEnv* env, const std::string& text);

// A new local reference to a String[] holding the list's entries in order,
// or null.
jni::jobjectArray newStringArray(jni::JNIEnv* env, const StringList& list);

// The class named `name` (slash-separated, in the ANSI code page), found by
// the VM through its modified UTF-8 form; null when it cannot be found (an
// exception is then pending).
jni::jclass findJavaClass(jni::JNIEnv* env, const std::string& name);
