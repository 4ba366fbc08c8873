// The JNIEnv functions the launcher calls. Misuse that a real VM would
// punish with a crash or undefined behaviour (a call while an exception is
// pending, a null class or method) is recorded as a "fault" line instead,
// so that a scenario sees it.
#include "native_interface.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "java_world.h"
#include "record.h"
#include "table_slot.h"

namespace stand_in {

namespace {

// The table keeps the published slot numbers.
static_assert(slot(offsetof(jni::NativeInterface, FindClass)) == 6);
static_assert(slot(offsetof(jni::NativeInterface, ExceptionOccurred)) == 15);
static_assert(slot(offsetof(jni::NativeInterface, ExceptionDescribe)) == 16);
static_assert(slot(offsetof(jni::NativeInterface, ExceptionClear)) == 17);
static_assert(slot(offsetof(jni::NativeInterface, DeleteLocalRef)) == 23);
static_assert(slot(offsetof(jni::NativeInterface, NewObjectV)) == 29);
static_assert(slot(offsetof(jni::NativeInterface, GetObjectClass)) == 31);
static_assert(slot(offsetof(jni::NativeInterface, GetMethodID)) == 33);
static_assert(slot(offsetof(jni::NativeInterface, CallObjectMethodV)) == 35);
static_assert(slot(offsetof(jni::NativeInterface, CallVoidMethodV)) == 62);
static_assert(slot(offsetof(jni::NativeInterface, GetStaticMethodID)) == 113);
static_assert(slot(offsetof(jni::NativeInterface, CallStaticIntMethodV)) == 130);
static_assert(slot(offsetof(jni::NativeInterface, CallStaticVoidMethodV)) == 142);
static_assert(slot(offsetof(jni::NativeInterface, CallStaticVoidMethodA)) == 143);
static_assert(slot(offsetof(jni::NativeInterface, NewString)) == 163);
static_assert(slot(offsetof(jni::NativeInterface, GetStringUTFChars)) == 169);
static_assert(slot(offsetof(jni::NativeInterface, ReleaseStringUTFChars)) == 170);
static_assert(slot(offsetof(jni::NativeInterface, NewObjectArray)) == 172);
static_assert(slot(offsetof(jni::NativeInterface, SetObjectArrayElement)) == 174);
static_assert(sizeof(jni::NativeInterface) == 233 * sizeof(void*));

// False (and a fault recorded) when an exception is pending: only the
// exception functions, DeleteLocalRef and the release functions may be
// called then.
bool callable(const char* function)
{
    if (pendingException() == nullptr) {
        return true;
    }
    record("fault", std::string(function) + " called with an exception pending");
    return false;
}

bool present(const void* what, const char* function, const char* name)
{
    if (what != nullptr) {
        return true;
    }
    record("fault", std::string(function) + " given a null " + name);
    return false;
}

// The arguments that `signature` describes, taken from a variable list.
Arguments readArguments(const std::string& signature, va_list list)
{
    Arguments arguments;
    std::size_t index = signature.find('(') + 1;
    while (index < signature.size() && signature[index] != ')') {
        jni::jvalue value{};
        char kind = signature[index];
        while (signature[index] == '[') {
            ++index;
        }
        if (signature[index] == 'L') {
            index = signature.find(';', index);
        }
        ++index;
        switch (kind) {
        case 'L':
        case '[':
            value.l = va_arg(list, jni::jobject);
            break;
        case 'J':
            value.j = va_arg(list, jni::jlong);
            break;
        case 'F':
        case 'D':
            value.d = va_arg(list, double);
            break;
        default:
            value.i = va_arg(list, int);
            break;
        }
        arguments.push_back(value);
    }
    return arguments;
}

std::size_t argumentCount(const std::string& signature)
{
    std::size_t count = 0;
    std::size_t index = signature.find('(') + 1;
    while (index < signature.size() && signature[index] != ')') {
        while (signature[index] == '[') {
            ++index;
        }
        if (signature[index] == 'L') {
            index = signature.find(';', index);
        }
        ++index;
        ++count;
    }
    return count;
}

const ClassInfo* classOf(jni::jclass type)
{
    return type == nullptr ? nullptr : type->denotes;
}

jni::jvalue invoke(const char* function, bool isStatic, jni::jobject self, jni::jmethodID method, va_list list)
{
    if (!callable(function) || !present(method, function, "method")) {
        return nothing();
    }
    if (method->isStatic != isStatic) {
        record("fault", std::string(function) + " given " + (isStatic ? "an instance" : "a static") + " method");
        return nothing();
    }
    if (!isStatic && !present(self, function, "object")) {
        return nothing();
    }
    return method->body(self, readArguments(method->signature, list));
}

jni::jmethodID lookUp(const char* function, jni::jclass typeObject, const char* name, const char* signature,
                      bool isStatic)
{
    if (!callable(function)) {
        return nullptr;
    }
    const ClassInfo* type = classOf(typeObject);
    if (!present(type, function, "class") || !present(name, function, "name") ||
        !present(signature, function, "signature")) {
        return nullptr;
    }
    jni::jmethodID method = findMethod(*type, name, signature, isStatic);
    if (method == nullptr && !type->quietLookups) {
        throwNew("java/lang/NoSuchMethodError", name);
    }
    return method;
}

jni::jclass TARN_JNICALL findClass(jni::JNIEnv*, const char* name)
{
    if (!callable("FindClass") || !present(name, "FindClass", "name")) {
        return nullptr;
    }
    record("class", name);
    const ClassInfo* type = findClassInfo(name);
    if (type == nullptr) {
        throwNew("java/lang/NoClassDefFoundError", name);
        return nullptr;
    }
    return type->classObject;
}

jni::jthrowable TARN_JNICALL exceptionOccurred(jni::JNIEnv*)
{
    return pendingException();
}

void TARN_JNICALL exceptionDescribe(jni::JNIEnv*)
{
    jni::jobject throwable = pendingException();
    if (throwable == nullptr) {
        return;
    }
    // A real VM writes the first words itself, on its own standard error,
    // and the description through System.err, wherever that now goes.
    printTo(nullptr, stderr, "Exception in thread \"" + threadName() + "\" ");
    printTo(standardStreams().err, stderr, stackTraceText(throwable));
    setPendingException(nullptr);
}

void TARN_JNICALL exceptionClear(jni::JNIEnv*)
{
    setPendingException(nullptr);
}

void TARN_JNICALL deleteLocalRef(jni::JNIEnv*, jni::jobject)
{
}

jni::jobject TARN_JNICALL newObjectV(jni::JNIEnv*, jni::jclass typeObject, jni::jmethodID constructor,
                                     va_list list)
{
    if (!callable("NewObjectV")) {
        return nullptr;
    }
    const ClassInfo* type = classOf(typeObject);
    if (!present(type, "NewObjectV", "class") || !present(constructor, "NewObjectV", "constructor")) {
        return nullptr;
    }
    if (constructor->owner != type || constructor->name != "<init>") {
        record("fault", "NewObjectV given a method that is not a constructor of " + type->name);
        return nullptr;
    }
    jni::jobject object = newObject(*type);
    constructor->body(object, readArguments(constructor->signature, list));
    return pendingException() == nullptr ? object : nullptr;
}

jni::jclass TARN_JNICALL getObjectClass(jni::JNIEnv*, jni::jobject object)
{
    if (!callable("GetObjectClass") || !present(object, "GetObjectClass", "object") ||
        !present(object->type, "GetObjectClass", "object of a known class")) {
        return nullptr;
    }
    return object->type->classObject;
}

jni::jmethodID TARN_JNICALL getMethodID(jni::JNIEnv*, jni::jclass type, const char* name, const char* signature)
{
    return lookUp("GetMethodID", type, name, signature, false);
}

jni::jobject TARN_JNICALL callObjectMethodV(jni::JNIEnv*, jni::jobject object, jni::jmethodID method,
                                            va_list list)
{
    return invoke("CallObjectMethodV", false, object, method, list).l;
}

void TARN_JNICALL callVoidMethodV(jni::JNIEnv*, jni::jobject object, jni::jmethodID method, va_list list)
{
    invoke("CallVoidMethodV", false, object, method, list);
}

jni::jmethodID TARN_JNICALL getStaticMethodID(jni::JNIEnv*, jni::jclass type, const char* name,
                                              const char* signature)
{
    return lookUp("GetStaticMethodID", type, name, signature, true);
}

jni::jint TARN_JNICALL callStaticIntMethodV(jni::JNIEnv*, jni::jclass, jni::jmethodID method, va_list list)
{
    return invoke("CallStaticIntMethodV", true, nullptr, method, list).i;
}

void TARN_JNICALL callStaticVoidMethodV(jni::JNIEnv*, jni::jclass, jni::jmethodID method, va_list list)
{
    invoke("CallStaticVoidMethodV", true, nullptr, method, list);
}

void TARN_JNICALL callStaticVoidMethodA(jni::JNIEnv*, jni::jclass, jni::jmethodID method,
                                        const jni::jvalue* values)
{
    if (!callable("CallStaticVoidMethodA") || !present(method, "CallStaticVoidMethodA", "method")) {
        return;
    }
    if (!method->isStatic) {
        record("fault", "CallStaticVoidMethodA given an instance method");
        return;
    }
    std::size_t count = argumentCount(method->signature);
    Arguments arguments(values, values + count);
    method->body(nullptr, arguments);
}

jni::jstring TARN_JNICALL newStringOfUnits(jni::JNIEnv*, const jni::jchar* units, jni::jsize length)
{
    if (!callable("NewString")) {
        return nullptr;
    }
    if (length < 0) {
        record("fault", "NewString given a negative length");
        return nullptr;
    }
    if (length > 0 && !present(units, "NewString", "text")) {
        return nullptr;
    }
    // Java keeps a String's characters as given; the stand-in keeps them
    // so too, and in UTF-8, where a lone surrogate shows as U+FFFD.
    std::u16string text(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length));
    return stand_in::newStringFromUnits(text);
}

// A real VM's form of a String's UTF-8: U+0000 as C0 80, and a character
// past U+FFFF as its two surrogates, three bytes each.
std::string modifiedUtf8FromUtf8(const std::string& bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead == 0) {
            out += "\xC0\x80";
        } else if (lead >= 0xF0 && i + 3 < bytes.size()) {
            const char32_t code = ((lead & 0x07) << 18) | ((bytes[i + 1] & 0x3F) << 12) |
                                  ((bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F);
            for (char32_t unit : {0xD800 + ((code - 0x10000) >> 10), 0xDC00 + ((code - 0x10000) & 0x3FF)}) {
                out += static_cast<char>(0xE0 | (unit >> 12));
                out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (unit & 0x3F));
            }
            i += 3;
        } else {
            out += static_cast<char>(lead);
        }
    }
    return out;
}

const char* TARN_JNICALL getStringUTFChars(jni::JNIEnv*, jni::jstring text, jni::jboolean* isCopy)
{
    if (!callable("GetStringUTFChars") || !present(text, "GetStringUTFChars", "string")) {
        return nullptr;
    }
    const std::string modified = modifiedUtf8FromUtf8(text->bytes);
    char* copy = static_cast<char*>(std::malloc(modified.size() + 1));
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, modified.data(), modified.size());
    copy[modified.size()] = '\0';
    if (isCopy != nullptr) {
        *isCopy = jni::kTrue;
    }
    return copy;
}

void TARN_JNICALL releaseStringUTFChars(jni::JNIEnv*, jni::jstring, const char* characters)
{
    std::free(const_cast<char*>(characters));
}

jni::jobjectArray TARN_JNICALL newObjectArray(jni::JNIEnv*, jni::jsize length, jni::jclass elementType,
                                              jni::jobject initialElement)
{
    if (!callable("NewObjectArray") || !present(classOf(elementType), "NewObjectArray", "element class")) {
        return nullptr;
    }
    if (length < 0) {
        throwNew("java/lang/NegativeArraySizeException", std::to_string(length));
        return nullptr;
    }
    jni::jobject array = newObject(*findClassInfo("[Ljava/lang/Object;"));
    array->elements.assign(static_cast<std::size_t>(length), initialElement);
    return array;
}

void TARN_JNICALL setObjectArrayElement(jni::JNIEnv*, jni::jobjectArray array, jni::jsize index,
                                        jni::jobject element)
{
    if (!callable("SetObjectArrayElement") || !present(array, "SetObjectArrayElement", "array")) {
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= array->elements.size()) {
        throwNew("java/lang/ArrayIndexOutOfBoundsException", std::to_string(index));
        return;
    }
    array->elements[static_cast<std::size_t>(index)] = element;
}

jni::NativeInterface makeNativeTable()
{
    jni::NativeInterface table{};
    table.FindClass = findClass;
    table.ExceptionOccurred = exceptionOccurred;
    table.ExceptionDescribe = exceptionDescribe;
    table.ExceptionClear = exceptionClear;
    table.DeleteLocalRef = deleteLocalRef;
    table.NewObjectV = newObjectV;
    table.GetObjectClass = getObjectClass;
    table.GetMethodID = getMethodID;
    table.CallObjectMethodV = callObjectMethodV;
    table.CallVoidMethodV = callVoidMethodV;
    table.GetStaticMethodID = getStaticMethodID;
    table.CallStaticIntMethodV = callStaticIntMethodV;
    table.CallStaticVoidMethodV = callStaticVoidMethodV;
    table.CallStaticVoidMethodA = callStaticVoidMethodA;
    table.NewString = newStringOfUnits;
    table.GetStringUTFChars = getStringUTFChars;
    table.ReleaseStringUTFChars = releaseStringUTFChars;
    table.NewObjectArray = newObjectArray;
    table.SetObjectArrayElement = setObjectArrayElement;
    return table;
}

}  // namespace

jni::JNIEnv* environment()
{
    static const jni::NativeInterface table = makeNativeTable();
    static jni::JNIEnv env{&table};
    return &env;
}

}  // namespace stand_in
