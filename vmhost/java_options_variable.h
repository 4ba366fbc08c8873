// The JDK_JAVA_OPTIONS variable, taken as the java command of Java 9 and
// later takes it: options in front of the program's own VM parameters.
#pragma once

#include <string>

#include "base/string_list.h"

// The name of the variable.
constexpr const char* kJavaOptionsVariable = "JDK_JAVA_OPTIONS";

enum class JavaOptionsFault {
    none,
    unmatchedQuote,  // a quote that no second one closes
    mainClass,       // a word that is no option: the java command would run it
    notAllowed,      // an option that does something else than run the program
    valueMissing,    // an option whose value should follow, at the end
};

struct JavaOptions {
    StringList vmOptions;  // for the VM, in order
    StringList ignored;    // options of the java command that change nothing here
    JavaOptionsFault fault = JavaOptionsFault::none;
    std::string faultyOption;  // the option the fault names, if any
};

// Splits `text` at white space; single or double quotes keep white space in
// a word and are dropped, with no escapes. Options that the java command
// takes with their value as the next word ("--add-opens x") become the
// VM's "--add-opens=x"; a class path is dropped, as the configured one
// wins just as the java command's own -cp wins over the variable's; the
// java command's display options (-showversion, -XshowSettings, -splash:)
// and its VM choice (-client, -server) are ignored. A main class, a JAR, a
// module to run, an argument file or an option that runs no program (help,
// versions, module listings) is a fault, with `vmOptions` then incomplete.
JavaOptions parseJavaOptions(const std::string& text);
