// The Java programs the stand-in plays, chosen by the main class name. Each
// main records its arguments before it does its part.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "java_world.h"
#include "process_exit.h"
#include "record.h"

namespace stand_in {

namespace {

jni::jvalue nothing()
{
    jni::jvalue value{};
    return value;
}

void recordMain(const char* program, jni::jobject arguments)
{
    record("main", program);
    if (arguments == nullptr) {
        record("arguments", "null");
        return;
    }
    record("arguments", std::to_string(arguments->elements.size()));
    for (jni::jobject argument : arguments->elements) {
        record("argument", argument == nullptr ? "(null)" : argument->bytes);
    }
}

jni::jvalue returnsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/Returns", arguments[0].l);
    return nothing();
}

// Main classes whose names are not ASCII, so that the names' conversion
// shows: one for a single-byte code page, one for a double-byte one.
constexpr const char* kGruesse = "standin/Gr\xc3\xbc\xc3\x9f" "e";
constexpr const char* kHyouji = "standin/\xe8\xa1\xa8\xe7\xa4\xba";

jni::jvalue gruesseMain(jni::jobject, const Arguments& arguments)
{
    recordMain(kGruesse, arguments[0].l);
    return nothing();
}

jni::jvalue hyoujiMain(jni::jobject, const Arguments& arguments)
{
    recordMain(kHyouji, arguments[0].l);
    return nothing();
}

jni::jvalue printsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/Prints", arguments[0].l);
    printTo(standardStreams().out, stdout, "standin.Prints on System.out\n");
    printTo(standardStreams().err, stderr, "standin.Prints on System.err\n");
    return nothing();
}

jni::jvalue throwsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/Throws", arguments[0].l);
    throwNew("java/lang/IllegalStateException", "thrown by standin.Throws",
             "\tat standin.Throws.main(Throws.java:3)\n");
    return nothing();
}

jni::jvalue exitsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/Exits", arguments[0].l);
    jni::jobject list = arguments[0].l;
    int status = 0;
    if (list != nullptr && !list->elements.empty() && list->elements[0] != nullptr) {
        status = std::atoi(list->elements[0]->bytes.c_str());
    }
    record("exit", std::to_string(status));
    endProcess(status);
}

jni::jvalue detachFailsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/DetachFails", arguments[0].l);
    detachFails() = true;
    return nothing();
}

constexpr const char* kMainSignature = "([Ljava/lang/String;)V";

}  // namespace

void addScriptedPrograms()
{
    addMethod(addClass("standin/Returns", ObjectKind::plain), "main", kMainSignature, true, returnsMain);
    addMethod(addClass(kGruesse, ObjectKind::plain), "main", kMainSignature, true, gruesseMain);
    addMethod(addClass(kHyouji, ObjectKind::plain), "main", kMainSignature, true, hyoujiMain);
    addMethod(addClass("standin/Prints", ObjectKind::plain), "main", kMainSignature, true, printsMain);
    addMethod(addClass("standin/Throws", ObjectKind::plain), "main", kMainSignature, true, throwsMain);
    addMethod(addClass("standin/Exits", ObjectKind::plain), "main", kMainSignature, true, exitsMain);
    addMethod(addClass("standin/DetachFails", ObjectKind::plain), "main", kMainSignature, true,
              detachFailsMain);
    addClass("standin/NoMain", ObjectKind::plain);
    addClass("standin/QuietNoMain", ObjectKind::plain).quietLookups = true;
}

}  // namespace stand_in
