// The classes of the Java library that the launcher uses, played just far
// enough: Strings, file and byte streams, print streams over them,
// System's stream setters and exit, and the Throwables the stand-in raises.
#include <cstdio>
#include <string>

#include "java_world.h"
#include "new_file.h"
#include "process_exit.h"
#include "record.h"

namespace stand_in {

namespace {

jni::jvalue objectValue(jni::jobject object)
{
    jni::jvalue value{};
    value.l = object;
    return value;
}

jni::jvalue openFileStream(jni::jobject self, const Arguments& arguments)
{
    jni::jobject name = arguments[0].l;
    if (name == nullptr) {
        throwNew("java/lang/NullPointerException", "name is null");
        return nothing();
    }
    // As the real constructor: the file is created, or emptied when it exists.
    self->file = createFile(name->bytes);
    if (self->file == nullptr) {
        throwNew("java/io/FileNotFoundException", name->bytes + " (cannot be opened)",
                 "\tat java.io.FileOutputStream.<init>(FileOutputStream.java)\n");
        return nothing();
    }
    self->bytes = name->bytes;
    return nothing();
}

jni::jvalue newByteStream(jni::jobject, const Arguments&)
{
    return nothing();
}

jni::jvalue byteStreamText(jni::jobject self, const Arguments&)
{
    return objectValue(newString(self->bytes));
}

jni::jvalue newPrintStream(jni::jobject self, const Arguments& arguments)
{
    if (arguments[0].l == nullptr) {
        throwNew("java/lang/NullPointerException", "out is null");
        return nothing();
    }
    self->target = arguments[0].l;
    return nothing();
}

// The record names where a redirected stream goes: the file's name, or how
// the stream is made when it is not a file.
std::string streamDestination(jni::jobject printStream)
{
    if (printStream == nullptr) {
        return "null";
    }
    jni::jobject stream = printStream->target;
    if (stream == nullptr || stream->file == nullptr) {
        return "(not a file)";
    }
    return stream->bytes;
}

jni::jvalue setOut(jni::jobject, const Arguments& arguments)
{
    record("setOut", streamDestination(arguments[0].l));
    standardStreams().out = arguments[0].l;
    return nothing();
}

jni::jvalue setErr(jni::jobject, const Arguments& arguments)
{
    record("setErr", streamDestination(arguments[0].l));
    standardStreams().err = arguments[0].l;
    return nothing();
}

jni::jvalue systemExit(jni::jobject, const Arguments& arguments)
{
    record("exit", std::to_string(arguments[0].i));
    endProcess(arguments[0].i);
}

jni::jvalue printStackTrace(jni::jobject self, const Arguments& arguments)
{
    record("printStackTrace", self->type->name);
    if (arguments[0].l == nullptr) {
        throwNew("java/lang/NullPointerException", "s is null");
        return nothing();
    }
    printTo(arguments[0].l, nullptr, stackTraceText(self));
    return nothing();
}

jni::jvalue throwableText(jni::jobject self, const Arguments&)
{
    std::string text = stackTraceText(self);
    return objectValue(newString(text.substr(0, text.find('\n'))));
}

void addThrowable(const char* name)
{
    ClassInfo& type = addClass(name, ObjectKind::throwable);
    addMethod(type, "printStackTrace", "(Ljava/io/PrintStream;)V", false, printStackTrace);
    addMethod(type, "toString", "()Ljava/lang/String;", false, throwableText);
}

}  // namespace

void addSystemClasses()
{
    addClass("java/lang/Object", ObjectKind::plain);

    // Strings are made by NewString, never constructed.
    addClass("java/lang/String", ObjectKind::string);

    ClassInfo& fileStream = addClass("java/io/FileOutputStream", ObjectKind::fileStream);
    addMethod(fileStream, "<init>", "(Ljava/lang/String;)V", false, openFileStream);

    ClassInfo& byteStream = addClass("java/io/ByteArrayOutputStream", ObjectKind::byteStream);
    addMethod(byteStream, "<init>", "()V", false, newByteStream);
    addMethod(byteStream, "toString", "()Ljava/lang/String;", false, byteStreamText);
    // The stand-in keeps every text in UTF-8, the one charset it is asked for.
    addMethod(byteStream, "toString", "(Ljava/lang/String;)Ljava/lang/String;", false, byteStreamText);

    ClassInfo& printStream = addClass("java/io/PrintStream", ObjectKind::printStream);
    addMethod(printStream, "<init>", "(Ljava/io/OutputStream;)V", false, newPrintStream);
    addMethod(printStream, "<init>", "(Ljava/io/OutputStream;ZLjava/lang/String;)V", false, newPrintStream);

    ClassInfo& system = addClass("java/lang/System", ObjectKind::plain);
    addMethod(system, "setOut", "(Ljava/io/PrintStream;)V", true, setOut);
    addMethod(system, "setErr", "(Ljava/io/PrintStream;)V", true, setErr);
    addMethod(system, "exit", "(I)V", true, systemExit);

    // Arrays are made by NewObjectArray, never looked up.
    addClass("[Ljava/lang/Object;", ObjectKind::objectArray);

    addThrowable("java/lang/Throwable");
    addThrowable("java/lang/NoClassDefFoundError");
    addThrowable("java/lang/NoSuchMethodError");
    addThrowable("java/lang/NullPointerException");
    addThrowable("java/lang/ArrayIndexOutOfBoundsException");
    addThrowable("java/lang/NegativeArraySizeException");
    addThrowable("java/lang/IllegalStateException");
    addThrowable("java/io/FileNotFoundException");
}

}  // namespace stand_in
