// A stand-in for a Java runtime's VM library (jvm.dll, libjvm.so), for the
// launcher's end-to-end tests. It records what the launcher gives it and
// plays scripted Java programs chosen by the main class name.
//
// Environment:
//   TARN_STAND_IN_VM_RECORD         the file the record is appended to
//   TARN_STAND_IN_VM_CREATE_RESULT  when set, JNI_CreateJavaVM records its
//                                   arguments and returns this number
//                                   without creating a VM; it writes the
//                                   VM and environment pointers all the
//                                   same, as a failing library may
//
// The VM option -Dtarn.standin.createResult=<n> does what
// TARN_STAND_IN_VM_CREATE_RESULT does, and wins over it: a service started
// by Wine's control manager does not get the test's environment.
//
// The VM option -Dtarn.standin.threadLocale=<Windows locale id, decimal>
// sets the locale of the thread that creates the VM (nothing on the host)
// before anything is converted there, and records "threadLocale <id>"
// ("threadLocale unchanged" when the system refuses it).
//
// An option that starts with -Xbogus is one the stand-in does not know: as a
// real VM, it prints "Unrecognized option: <option>" on its standard error
// (through the hook of a "vfprintf" option that comes before it, else
// directly) and fails the creation with -1, before anything else of the
// creation happens.
//
// A file "hold" in the working folder makes JNI_CreateJavaVM wait while it
// exists, having written the file "holding": a VM slow to start. The option
// -Dtarn.service.log=<log> names the service programs' log; "<log>.hold"
// and "<log>.holding" then do the same.
//
// The record: one event per line, "<kind> <value>" (or the kind alone),
// values written as given, in the order the events happen:
//   defaults 0x00010001      JNI_GetDefaultJavaVMInitArgs, with the version
//                            of the record it was given
//   version 0x00010002       JNI_CreateJavaVM: the JavaVMInitArgs version,
//   ignoreUnrecognized false   its ignoreUnrecognized (true or false),
//   option <text>              each option string in order,
//   extraInfo <index>          (only for an option whose extraInfo is set)
//   stack <bytes>              the calling thread's reserved stack,
//   jvmPath <value>            and the environment the VM inherits:
//   jvmHome <value>              TARN_JVM_PATH, TARN_JVM_HOME and the
//   searchPath <value>           search path (Path, PATH on the host)
//   classPath <entry>          each entry of -Djava.class.path=, decoded as
//                              the VM decodes options (the ANSI code page
//                              on Windows) and in its long form, so that a
//                              short (8.3) name shows the file it names
//   threadLocale <id>        the creating thread's locale was set (above)
//   class <name>             each FindClass, found or not
//   setOut <file>            System.setOut, with the name of the file its
//   setErr <file>            print stream writes to ("(not a file)", "null")
//   main <class>             a scripted main was entered, with
//   arguments <count>          the length of its String[] ("null" for none)
//   argument <text>            and each element in order, in UTF-8
//   stackUsed <MiB>          standin/UsesStack took that much stack
//   printStackTrace <class>  a Throwable's printStackTrace(PrintStream)
//   exit <status>            System.exit, or a program calling it
//   attach, attachDaemon     AttachCurrentThread(AsDaemon)
//   detach                   DetachCurrentThread
//   destroy                  DestroyJavaVM
//   fault <what>             a call a real VM would not survive: made with
//                            an exception pending, or with a null class,
//                            method or object
//
// The Java side: java/lang/String (made by NewString, kept in UTF-8, where a
// lone surrogate becomes U+FFFD, and given back by GetStringUTFChars in a
// real VM's modified UTF-8: U+0000 as C0 80, a character past U+FFFF as its
// two surrogates, three bytes each),
// java/io/FileOutputStream (<init>(Ljava/lang/String;)V creates or empties
// the file, by its characters' name),
// java/io/ByteArrayOutputStream, java/io/PrintStream, java/lang/System
// (setOut, setErr, exit) and a few Throwables. FindClass of any other name
// gives null with java/lang/NoClassDefFoundError pending (message: the
// name); a missing method gives null with java/lang/NoSuchMethodError
// pending (message: the method's name). ExceptionDescribe writes
//   Exception in thread "<name>" <class, dotted>: <message>
// followed by the backtrace lines, if any, and clears the exception: as a
// real VM, its first words (up to the class) on the process's standard
// error, the rest to System.err (standard error unless redirected). The
// name is "main" on the thread that created the VM and "Thread-<n>" on the
// n-th attached one.
// Any number of threads may call at once: each has its own pending
// exception.
//
// The scripted programs, each with a static main([Ljava/lang/String;)V:
//   standin/Returns      returns
//   standin/Grüße        return (main classes whose names are not ASCII)
//   standin/表示
//   standin/Prints       writes "standin.Prints on System.out" and
//                        "standin.Prints on System.err", a line to each
//   standin/Throws       throws java/lang/IllegalStateException "thrown by
//                        standin.Throws", with the backtrace line
//                        "\tat standin.Throws.main(Throws.java:3)"
//   standin/ThrowsGreeting  the same, with the message "Grüße 😀" (a
//                        supplementary character) and its own backtrace
//                        line "\tat standin.ThrowsGreeting.main(ThrowsGreeting.java:3)"
//   standin/Exits        calls System.exit with its first argument as a
//                        number (0 when it has none): the process ends
//   standin/DetachFails  returns, and the thread's detach then fails
//   standin/UsesStack    takes as many MiB of its thread's stack as its
//                        first argument says, in frames of 64 KiB, each
//                        touched, then records "stackUsed <MiB>"
//   standin/TextUnits    records "units <hex>" for each argument: the
//                        UTF-16 units of the String exactly as NewString
//                        was given them, four hexadecimal digits each,
//                        separated by blanks; then "workingFolder <folder>"
//                        (UTF-8), and, while a file "run-until-stopped"
//                        is in the working folder, runs as the
//                        single-instance programs below do; its void
//                        secondaryMain records "secondaryUnits <hex>" for
//                        each argument and appends "void <count> [...]"
//                        to "calls"
// the single-instance programs, as the Java fixtures tarn.fixtures.*, whose
// main writes the empty file "started" in the working folder and returns
// once a file "stop" is there:
//   standin/SecondaryReturnsCode  static int secondaryMain(String[]): appends
//                        "int <count> [<arguments joined by |>]" to the file
//                        "calls" and returns its first argument as a number
//                        (0 when it is none), after 2 s when its second is
//                        "slow"; when it is "crowd", it takes all the free
//                        address space but gaps under 1 MiB, so that no
//                        thread can start, and returns once "stop" is
//                        there (main gives the space back)
//   standin/SecondaryVoid  static void secondaryMain(String[]): appends
//                        "void <count> [...]", sleeps 3 s, then appends
//                        "void done <count> [...]"
//   standin/NoSecondaryMain  no secondaryMain; after "stop" main ends the
//                        process with status 3
// the service programs, as the Java fixtures tarn.fixtures.Service*, which
// append lines to the service log (see above): "main <count> [<arguments
// joined by |>]" when main is entered, "main returns" when it returns:
//   standin/ServiceWaitsForStop  main returns once stop() has been called;
//                        static void stop() appends "stop from another
//                        thread" ("stop from the main thread" on the thread
//                        that created the VM), then waits while
//                        "<log>.slow-stop" exists before it lets main return
//   standin/ServiceWithoutStop  no stop(); main returns once "<log>.end"
//                        exists
//   standin/ServiceReturnsAtOnce  main returns at once
// and two classes without main: standin/NoMain (the lookup leaves
// java/lang/NoSuchMethodError pending, as a real VM) and
// standin/QuietNoMain (the lookup leaves nothing pending).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "environment_variable.h"
#include "exports.h"
#include "invoke_interface.h"
#include "long_path_name.h"
#include "native_interface.h"
#include "option_text.h"
#include "record.h"
#include "thread_locale.h"
#include "thread_stack.h"
#include "vm_print.h"
#include "working_files.h"

namespace {

constexpr jni::jint kError = -1;
constexpr jni::jint kAlreadyCreated = -5;
constexpr jni::jint kInvalidArguments = -6;

// The value of the last option that starts with `property`; false when
// there is none.
bool optionValue(const jni::JavaVMInitArgs& arguments, const std::string& property, std::string& value)
{
    bool found = false;
    for (jni::jint index = 0; index < arguments.nOptions; ++index) {
        const char* option = arguments.options[index].optionString;
        if (option != nullptr && std::string(option).compare(0, property.size(), property) == 0) {
            value = option + property.size();
            found = true;
        }
    }
    return found;
}

// Takes the options in order, as a real VM does: a "vfprintf" hook prints
// what comes after it, and the first option that the stand-in does not know
// is printed and ends the creation. False for such an option.
bool parseOptions(const jni::JavaVMInitArgs& arguments)
{
    for (jni::jint index = 0; index < arguments.nOptions; ++index) {
        const jni::JavaVMOption& option = arguments.options[index];
        const std::string text = option.optionString == nullptr ? std::string() : option.optionString;
        if (text == "vfprintf") {
            stand_in::takePrintHook(option);
        } else if (text.compare(0, 7, "-Xbogus") == 0) {
            stand_in::printError("Unrecognized option: %s\n", option.optionString);
            return false;
        }
    }
    return true;
}

void recordClassPath(const jni::JavaVMInitArgs& arguments)
{
    std::string classPath;
    if (!optionValue(arguments, "-Djava.class.path=", classPath)) {
        return;
    }
    const std::string text = stand_in::optionTextAsUtf8(classPath);
    const char separator = stand_in::classPathSeparator();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        stand_in::record("classPath", stand_in::longPathName(text.substr(start, end - start)));
        start = end + 1;
    }
}

void recordArguments(const jni::JavaVMInitArgs& arguments)
{
    stand_in::record("version", stand_in::hexNumber(arguments.version));
    stand_in::record("ignoreUnrecognized", arguments.ignoreUnrecognized ? "true" : "false");
    for (jni::jint index = 0; index < arguments.nOptions; ++index) {
        const jni::JavaVMOption& option = arguments.options[index];
        stand_in::record("option", option.optionString == nullptr ? "(null)" : option.optionString);
        if (option.extraInfo != nullptr) {
            stand_in::record("extraInfo", std::to_string(index));
        }
    }
    stand_in::record("stack", std::to_string(stand_in::currentThreadStackSize()));
    stand_in::record("jvmPath", stand_in::environmentVariable("TARN_JVM_PATH"));
    stand_in::record("jvmHome", stand_in::environmentVariable("TARN_JVM_HOME"));
    stand_in::record("searchPath", stand_in::environmentVariable(stand_in::searchPathVariable()));
    recordClassPath(arguments);
}

}  // namespace

jni::jint TARN_JNICALL JNI_CreateJavaVM(jni::JavaVM** vm, void** env, void* arguments)
{
    static bool created = false;
    auto* initArguments = static_cast<jni::JavaVMInitArgs*>(arguments);
    if (vm == nullptr || env == nullptr || initArguments == nullptr) {
        return kInvalidArguments;
    }
    recordArguments(*initArguments);
    if (!parseOptions(*initArguments)) {
        return kError;
    }
    optionValue(*initArguments, "-Dtarn.service.log=", stand_in::serviceLogPath());
    std::string threadLocale;
    if (optionValue(*initArguments, "-Dtarn.standin.threadLocale=", threadLocale)) {
        stand_in::record("threadLocale", stand_in::setThreadLocale(threadLocale) ? threadLocale : "unchanged");
    }
    stand_in::holdWhileAsked();
    std::string result;
    if (!optionValue(*initArguments, "-Dtarn.standin.createResult=", result)) {
        result = stand_in::environmentVariable("TARN_STAND_IN_VM_CREATE_RESULT");
    }
    if (!result.empty()) {
        // Pointers left behind by a failed creation must not be used.
        *vm = stand_in::virtualMachine();
        *env = stand_in::environment();
        return static_cast<jni::jint>(std::atoi(result.c_str()));
    }
    if (created) {
        return kAlreadyCreated;
    }
    created = true;
    *vm = stand_in::virtualMachine();
    *env = stand_in::environment();
    return jni::kOk;
}
