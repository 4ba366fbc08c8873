// The Java programs the stand-in plays, chosen by the main class name. Each
// main records its arguments before it does its part.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "address_space.h"
#include "java_world.h"
#include "long_path_name.h"
#include "platform/lock.h"
#include "pause.h"
#include "process_exit.h"
#include "record.h"
#include "working_files.h"

namespace stand_in {

namespace {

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

jni::jvalue throwsGreetingMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/ThrowsGreeting", arguments[0].l);
    throwNew("java/lang/IllegalStateException", "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80",
             "\tat standin.ThrowsGreeting.main(ThrowsGreeting.java:3)\n");
    return nothing();
}

// The first element of main's argument array as atoi reads it; 0 when
// there is none.
int firstArgumentAsNumber(jni::jobject list)
{
    if (list == nullptr || list->elements.empty() || list->elements[0] == nullptr) {
        return 0;
    }
    return std::atoi(list->elements[0]->bytes.c_str());
}

jni::jvalue exitsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/Exits", arguments[0].l);
    const int status = firstArgumentAsNumber(arguments[0].l);
    record("exit", std::to_string(status));
    endProcess(status);
}

// Frames of 64 KiB, each written at both ends: every page of the stack they
// take is touched, from the top down, as a guard page that grows the stack
// needs.
constexpr int kStackFrameBytes = 64 * 1024;

int takeStackFrames(int frames)
{
    volatile char frame[kStackFrameBytes];
    frame[kStackFrameBytes - 1] = static_cast<char>(frames);
    frame[0] = static_cast<char>(frames);
    if (frames <= 1) {
        return frame[0];
    }
    return takeStackFrames(frames - 1) + frame[kStackFrameBytes - 1] - frame[0];
}

jni::jvalue usesStackMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/UsesStack", arguments[0].l);
    const int mebibytes = firstArgumentAsNumber(arguments[0].l);
    // Kept in a volatile, so that the frames are not optimised away.
    volatile int lastFrame = takeStackFrames(mebibytes * (1024 * 1024 / kStackFrameBytes));
    static_cast<void>(lastFrame);
    record("stackUsed", std::to_string(mebibytes));
    return nothing();
}

jni::jvalue detachFailsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/DetachFails", arguments[0].l);
    detachFails() = true;
    return nothing();
}

// The single-instance programs, as the Java fixtures tarn.fixtures.* that
// the host tests run: the same files in the working folder.

// Returns once the test has created "stop".
void waitForStop()
{
    while (!fileExists("stop")) {
        pauseMilliseconds(10);
    }
}

// Writes "started", then runs until the test creates "stop".
void runUntilStopped()
{
    createEmptyFile("started");
    waitForStop();
    // What a "crowd" call took, so that the program can end as usual.
    freeAddressSpace();
}

std::vector<std::string> stringsOf(jni::jobject array)
{
    std::vector<std::string> strings;
    if (array != nullptr) {
        for (jni::jobject element : array->elements) {
            strings.push_back(element == nullptr ? "null" : element->bytes);
        }
    }
    return strings;
}

// Appends the line to the file; threads writing at once each write a
// whole line.
void appendLine(const std::string& fileName, const std::string& line)
{
    // Never destroyed: workers may still append after a program's exit().
    static auto& appendLock = *new platform::Lock;
    platform::LockGuard guard(appendLock);
    if (std::FILE* file = std::fopen(fileName.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

// "<kind> <count> [<arguments joined by |>]".
std::string callLine(const char* kind, const std::vector<std::string>& arguments)
{
    std::string line = std::string(kind) + " " + std::to_string(arguments.size()) + " [";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        line += (index == 0 ? "" : "|") + arguments[index];
    }
    return line + "]";
}

void recordCall(const char* kind, const std::vector<std::string>& arguments)
{
    appendLine("calls", callLine(kind, arguments));
}

// Integer.parseInt: the whole text a decimal number, or 0 as the fixture's
// NumberFormatException gives.
int parsedNumber(const std::string& text)
{
    if (text.empty() || text[0] == ' ') {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || number < -2147483647L - 1 || number > 2147483647L) {
        return 0;
    }
    return static_cast<int>(number);
}

jni::jvalue secondaryReturnsCodeMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/SecondaryReturnsCode", arguments[0].l);
    runUntilStopped();
    return nothing();
}

jni::jvalue secondaryVoidMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/SecondaryVoid", arguments[0].l);
    runUntilStopped();
    return nothing();
}

jni::jvalue noSecondaryMainMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/NoSecondaryMain", arguments[0].l);
    runUntilStopped();
    record("exit", "3");
    endProcess(3);
}

jni::jvalue secondaryReturnsCode(jni::jobject, const Arguments& arguments)
{
    std::vector<std::string> strings = stringsOf(arguments[0].l);
    recordCall("int", strings);
    if (strings.size() > 1 && strings[1] == "slow") {
        pauseMilliseconds(2000);
    }
    if (strings.size() > 1 && strings[1] == "crowd") {
        crowdAddressSpace();
        // Its thread keeps its stack meanwhile: an ended thread's stack
        // may be kept for the next one.
        waitForStop();
    }
    jni::jvalue result{};
    result.i = strings.empty() ? 0 : parsedNumber(strings[0]);
    return result;
}

jni::jvalue secondaryVoid(jni::jobject, const Arguments& arguments)
{
    std::vector<std::string> strings = stringsOf(arguments[0].l);
    recordCall("void", strings);
    pauseMilliseconds(3000);
    recordCall("void done", strings);
    return nothing();
}

// The service programs, as the Java fixtures tarn.fixtures.Service*.

void logServiceLine(const std::string& line)
{
    appendLine(serviceLogPath(), line);
}

void logServiceMain(const char* program, jni::jobject arguments)
{
    recordMain(program, arguments);
    logServiceLine(callLine("main", stringsOf(arguments)));
}

std::atomic<bool> stopCalled{false};

// The UTF-16 units of each String of an argument array, one record line
// of `kind` each ("null" for a null element).
void recordUnits(const char* kind, jni::jobject array)
{
    if (array == nullptr) {
        return;
    }
    for (jni::jobject element : array->elements) {
        record(kind, element == nullptr ? "null" : hexUnits(element->units));
    }
}

jni::jvalue textUnitsMain(jni::jobject, const Arguments& arguments)
{
    recordMain("standin/TextUnits", arguments[0].l);
    recordUnits("units", arguments[0].l);
    record("workingFolder", workingFolder());
    if (fileExists("run-until-stopped")) {
        runUntilStopped();
    }
    return nothing();
}

jni::jvalue textUnitsSecondaryMain(jni::jobject, const Arguments& arguments)
{
    recordUnits("secondaryUnits", arguments[0].l);
    recordCall("void", stringsOf(arguments[0].l));
    return nothing();
}

jni::jvalue serviceWaitsForStopMain(jni::jobject, const Arguments& arguments)
{
    logServiceMain("standin/ServiceWaitsForStop", arguments[0].l);
    while (!stopCalled) {
        pauseMilliseconds(10);
    }
    logServiceLine("main returns");
    return nothing();
}

jni::jvalue serviceStop(jni::jobject, const Arguments&)
{
    logServiceLine(threadName() == "main" ? "stop from the main thread" : "stop from another thread");
    // A slow stop: main is let go only once the test removes the file.
    while (fileExists((serviceLogPath() + ".slow-stop").c_str())) {
        pauseMilliseconds(10);
    }
    stopCalled = true;
    return nothing();
}

jni::jvalue serviceWithoutStopMain(jni::jobject, const Arguments& arguments)
{
    logServiceMain("standin/ServiceWithoutStop", arguments[0].l);
    while (!fileExists((serviceLogPath() + ".end").c_str())) {
        pauseMilliseconds(10);
    }
    logServiceLine("main returns");
    return nothing();
}

jni::jvalue serviceReturnsAtOnceMain(jni::jobject, const Arguments& arguments)
{
    logServiceMain("standin/ServiceReturnsAtOnce", arguments[0].l);
    logServiceLine("main returns");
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
    addMethod(addClass("standin/ThrowsGreeting", ObjectKind::plain), "main", kMainSignature, true,
              throwsGreetingMain);
    addMethod(addClass("standin/Exits", ObjectKind::plain), "main", kMainSignature, true, exitsMain);
    addMethod(addClass("standin/DetachFails", ObjectKind::plain), "main", kMainSignature, true,
              detachFailsMain);
    addMethod(addClass("standin/UsesStack", ObjectKind::plain), "main", kMainSignature, true, usesStackMain);
    ClassInfo& returnsCode = addClass("standin/SecondaryReturnsCode", ObjectKind::plain);
    addMethod(returnsCode, "main", kMainSignature, true, secondaryReturnsCodeMain);
    addMethod(returnsCode, "secondaryMain", "([Ljava/lang/String;)I", true, secondaryReturnsCode);
    ClassInfo& secondaryVoidClass = addClass("standin/SecondaryVoid", ObjectKind::plain);
    addMethod(secondaryVoidClass, "main", kMainSignature, true, secondaryVoidMain);
    addMethod(secondaryVoidClass, "secondaryMain", kMainSignature, true, secondaryVoid);
    addMethod(addClass("standin/NoSecondaryMain", ObjectKind::plain), "main", kMainSignature, true,
              noSecondaryMainMain);
    ClassInfo& waitsForStop = addClass("standin/ServiceWaitsForStop", ObjectKind::plain);
    addMethod(waitsForStop, "main", kMainSignature, true, serviceWaitsForStopMain);
    addMethod(waitsForStop, "stop", "()V", true, serviceStop);
    addMethod(addClass("standin/ServiceWithoutStop", ObjectKind::plain), "main", kMainSignature, true,
              serviceWithoutStopMain);
    addMethod(addClass("standin/ServiceReturnsAtOnce", ObjectKind::plain), "main", kMainSignature, true,
              serviceReturnsAtOnceMain);
    ClassInfo& textUnits = addClass("standin/TextUnits", ObjectKind::plain);
    addMethod(textUnits, "main", kMainSignature, true, textUnitsMain);
    addMethod(textUnits, "secondaryMain", kMainSignature, true, textUnitsSecondaryMain);
    addClass("standin/NoMain", ObjectKind::plain);
    addClass("standin/QuietNoMain", ObjectKind::plain).quietLookups = true;
}

}  // namespace stand_in
