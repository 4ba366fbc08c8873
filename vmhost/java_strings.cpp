#include "vmhost/java_strings.h"

#include <limits>
#include <string>

#include "platform/text_conversion.h"

jni::jstring newPlatformString(jni::JNIEnv* env, const std::string& text)
{
    // Converted here, not by a String constructor: the Java side decodes
    // bytes with its own default character set, which since Java 18 is
    // UTF-8 whatever the system's code page.
    const std::u16string units = platform::utf16FromNarrow(text);
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jni::jsize>::max())) {
        return nullptr;
    }
    return env->functions->NewString(env, reinterpret_cast<const jni::jchar*>(units.data()),
                                     static_cast<jni::jsize>(units.size()));
}

jni::jobjectArray newStringArray(jni::JNIEnv* env, const StringList& list)
{
    const jni::NativeInterface* table = env->functions;
    jni::jclass stringClass = table->FindClass(env, "java/lang/String");
    if (stringClass == nullptr) {
        return nullptr;
    }
    auto length = static_cast<jni::jsize>(list.size());
    jni::jobjectArray array = table->NewObjectArray(env, length, stringClass, nullptr);
    if (array == nullptr) {
        return nullptr;
    }
    for (jni::jsize index = 0; index < length; ++index) {
        jni::jstring element = newPlatformString(env, list[static_cast<std::size_t>(index)]);
        if (element == nullptr) {
            return nullptr;
        }
        table->SetObjectArrayElement(env, array, index, element);
        table->DeleteLocalRef(env, element);
    }
    return array;
}

jni::jclass findJavaClass(jni::JNIEnv* env, const std::string& name)
{
    const jni::NativeInterface* table = env->functions;
    jni::jstring text = newPlatformString(env, name);
    if (text == nullptr) {
        return nullptr;
    }
    const char* modifiedUtf8 = table->GetStringUTFChars(env, text, nullptr);
    if (modifiedUtf8 == nullptr) {
        table->DeleteLocalRef(env, text);
        return nullptr;
    }
    jni::jclass found = table->FindClass(env, modifiedUtf8);
    table->ReleaseStringUTFChars(env, text, modifiedUtf8);
    table->DeleteLocalRef(env, text);
    return found;
}
