// The stand-in VM's Java side: classes, objects and the pending exception,
// just enough to play the classes the launcher uses and the scripted
// programs. Objects live until the process ends; local references are not
// counted. Threads attached beside main call in at the same time: the
// pending exception is the calling thread's own, and what they share is
// changed under a lock.
#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/jni.h"

namespace stand_in {

struct ClassInfo;
using Arguments = std::vector<jni::jvalue>;
using MethodBody = jni::jvalue (*)(jni::jobject self, const Arguments& arguments);

// What a method that returns nothing gives back.
inline jni::jvalue nothing()
{
    jni::jvalue value{};
    return value;
}

}  // namespace stand_in

struct jni::MethodData {
    const stand_in::ClassInfo* owner = nullptr;
    std::string name;
    std::string signature;
    bool isStatic = false;
    stand_in::MethodBody body = nullptr;
};

struct jni::ObjectData {
    const stand_in::ClassInfo* type = nullptr;      // the object's class
    const stand_in::ClassInfo* denotes = nullptr;   // set on class objects only
    std::string bytes;                  // a String's characters in UTF-8, a byte stream's contents,
                                        // a Throwable's message, a file stream's name
    std::u16string units;               // a String's UTF-16 units exactly as given (a lone
                                        // surrogate too)
    std::string trace;                  // a Throwable's backtrace lines
    std::vector<jni::jobject> elements;  // an object array's elements
    std::FILE* file = nullptr;          // a file stream's open file
    jni::jobject target = nullptr;      // the stream a print stream writes to
};

namespace stand_in {

enum class ObjectKind { plain, string, objectArray, fileStream, byteStream, printStream, throwable };

struct ClassInfo {
    std::string name;  // slash-separated
    ObjectKind kind = ObjectKind::plain;
    std::vector<std::unique_ptr<jni::MethodData>> methods;
    // A class whose missing static methods leave no exception pending,
    // which no real VM does.
    bool quietLookups = false;
    jni::jobject classObject = nullptr;
};

// The class named `name` (slash-separated), or null.
const ClassInfo* findClassInfo(const std::string& name);

// The method of `type` with this name and signature, static or not; null
// when it has none.
jni::jmethodID findMethod(const ClassInfo& type, const std::string& name, const std::string& signature,
                          bool isStatic);

// Adds a class; its methods are added with addMethod.
ClassInfo& addClass(const std::string& name, ObjectKind kind);
void addMethod(ClassInfo& type, const char* name, const char* signature, bool isStatic, MethodBody body);

// A new object of `type` (a String's, array's or stream's contents empty).
jni::jobject newObject(const ClassInfo& type);
jni::jobject newString(const std::string& bytes);
// A String of exactly these UTF-16 units, as NewString makes it.
jni::jobject newStringFromUnits(const std::u16string& units);

// UTF-16 units in hexadecimal, four digits each, separated by blanks: as the
// Java fixture tarn.fixtures.TextUnits prints them.
std::string hexUnits(const std::u16string& units);

// The pending exception, null when none.
jni::jobject pendingException();
void setPendingException(jni::jobject throwable);
// Makes a Throwable of class `className` pending, with its message and
// backtrace lines.
void throwNew(const char* className, const std::string& message, const std::string& trace = std::string());

// "<class in dotted form>: <message>\n" and the backtrace lines.
std::string stackTraceText(jni::jobject throwable);

// Writes `text` where the print stream goes (a file, a byte stream, or the
// console when the stream is null and `console` is given).
void printTo(jni::jobject printStream, std::FILE* console, const std::string& text);

// The Java program's System.out and System.err (null: the console).
struct StandardStreams {
    jni::jobject out = nullptr;
    jni::jobject err = nullptr;
};
StandardStreams& standardStreams();

// Set by a scripted program to make the thread's detach fail.
std::atomic<bool>& detachFails();

// The calling thread's name as Java shows it in an exception's description:
// "main" for the thread that created the VM, "Thread-<n>" for one attached.
std::string& threadName();

// Every class the stand-in knows, added once.
void addSystemClasses();
void addScriptedPrograms();

}  // namespace stand_in
