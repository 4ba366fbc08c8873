#include "java_world.h"

#include <algorithm>
#include <deque>

#include "platform/lock.h"
#include "platform/portable/utf8.h"

namespace stand_in {

namespace {

std::deque<std::unique_ptr<ClassInfo>>& classes()
{
    // Never destroyed, as every object of this world: a program that ends
    // the process with exit() leaves threads that still use them.
    static auto& all = *new std::deque<std::unique_ptr<ClassInfo>>;
    return all;
}

std::deque<std::unique_ptr<jni::ObjectData>>& heap()
{
    static auto& objects = *new std::deque<std::unique_ptr<jni::ObjectData>>;
    return objects;
}

// As in Java, each thread has its own pending exception.
jni::jobject& pending()
{
    thread_local jni::jobject exception = nullptr;
    return exception;
}

void ensureClasses()
{
    // Added once, whichever attached thread asks first; the classes do not
    // change afterwards, so they are read without a lock.
    static const bool added = (addSystemClasses(), addScriptedPrograms(), true);
    (void)added;
}

jni::jobject allocate()
{
    static auto& heapLock = *new platform::Lock;
    platform::LockGuard guard(heapLock);
    heap().push_back(std::make_unique<jni::ObjectData>());
    return heap().back().get();
}

}  // namespace

const ClassInfo* findClassInfo(const std::string& name)
{
    ensureClasses();
    for (const auto& type : classes()) {
        if (type->name == name) {
            return type.get();
        }
    }
    return nullptr;
}

jni::jmethodID findMethod(const ClassInfo& type, const std::string& name, const std::string& signature,
                          bool isStatic)
{
    for (const auto& method : type.methods) {
        if (method->name == name && method->signature == signature && method->isStatic == isStatic) {
            return method.get();
        }
    }
    return nullptr;
}

ClassInfo& addClass(const std::string& name, ObjectKind kind)
{
    classes().push_back(std::make_unique<ClassInfo>());
    ClassInfo& type = *classes().back();
    type.name = name;
    type.kind = kind;
    type.classObject = allocate();
    type.classObject->denotes = &type;
    return type;
}

void addMethod(ClassInfo& type, const char* name, const char* signature, bool isStatic, MethodBody body)
{
    auto method = std::make_unique<jni::MethodData>();
    method->owner = &type;
    method->name = name;
    method->signature = signature;
    method->isStatic = isStatic;
    method->body = body;
    type.methods.push_back(std::move(method));
}

jni::jobject newObject(const ClassInfo& type)
{
    jni::jobject object = allocate();
    object->type = &type;
    return object;
}

jni::jobject newString(const std::string& bytes)
{
    jni::jobject text = newObject(*findClassInfo("java/lang/String"));
    text->bytes = bytes;
    bool valid = true;
    text->units = platform::portable::utf16FromUtf8(bytes, valid);
    return text;
}

jni::jobject newStringFromUnits(const std::u16string& units)
{
    jni::jobject text = newString(platform::portable::utf8FromUtf16(units));
    text->units = units;
    return text;
}

std::string hexUnits(const std::u16string& units)
{
    std::string hex;
    char unit[8];
    for (char16_t code : units) {
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(code));
        hex += (hex.empty() ? "" : " ");
        hex += unit;
    }
    return hex;
}

jni::jobject pendingException()
{
    return pending();
}

void setPendingException(jni::jobject throwable)
{
    pending() = throwable;
}

void throwNew(const char* className, const std::string& message, const std::string& trace)
{
    const ClassInfo* type = findClassInfo(className);
    jni::jobject throwable = newObject(*type);
    throwable->bytes = message;
    throwable->trace = trace;
    pending() = throwable;
}

std::string stackTraceText(jni::jobject throwable)
{
    std::string name = throwable->type->name;
    std::replace(name.begin(), name.end(), '/', '.');
    return name + ": " + throwable->bytes + "\n" + throwable->trace;
}

void printTo(jni::jobject printStream, std::FILE* console, const std::string& text)
{
    if (printStream == nullptr) {
        if (console != nullptr) {
            std::fwrite(text.data(), 1, text.size(), console);
            std::fflush(console);
        }
        return;
    }
    jni::jobject stream = printStream->target;
    if (stream == nullptr) {
        return;
    }
    if (stream->file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), stream->file);
        std::fflush(stream->file);
    } else {
        stream->bytes += text;
    }
}

StandardStreams& standardStreams()
{
    static auto& streams = *new StandardStreams;
    return streams;
}

std::atomic<bool>& detachFails()
{
    static std::atomic<bool> fails{false};
    return fails;
}

std::string& threadName()
{
    thread_local std::string name = "main";
    return name;
}

}  // namespace stand_in
