// Narrow strings handed to Java: the system's ANSI text, converted to
// UTF-16 by the launcher itself.
#pragma once

#include <string>

#include "launch/string_list.h"
#include "vmhost/jni.h"

// A new local reference to a java.lang.String holding the text's
// characters, or null (an exception may then be pending).
jni::jstring newPlatformString(jni::JNIEnv* env, const std::string& text);

// A new local reference to a String[] holding the list's entries in order,
// or null.
jni::jobjectArray newStringArray(jni::JNIEnv* env, const StringList& list);
