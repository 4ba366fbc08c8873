#include "vmhost/vm_options.h"

#include <cstddef>
#include <cstdio>

#include "base/command_line.h"
#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "config/config_file_location.h"
#include "config/config_names.h"
#include "config/config_source.h"
#include "discovery/java_home.h"
#include "discovery/runtime_home.h"
#include "platform/environment.h"
#include "platform/memory_status.h"
#include "platform/standard_text.h"
#include "vmhost/class_data_cache.h"
#include "vmhost/class_path_value.h"
#include "vmhost/java_options_variable.h"
#include "vmhost/memory_options.h"
#include "vmhost/vm_environment.h"

namespace {

constexpr char kQuote = '"';
constexpr char kBlank = ' ';

// The java command reads JDK_JAVA_OPTIONS from this release on.
constexpr int kFirstJavaOptionsRelease = 9;

bool runtimeReadsJavaOptions(const LauncherContext& context)
{
    std::string version;
    std::string home = javaHomeOfVmLibrary(context.jvmLibraryPath);
    return !home.empty() && readReleaseVersion(home, version) &&
           javaFeatureRelease(version) >= kFirstJavaOptionsRelease;
}

// The options of JDK_JAVA_OPTIONS, with the note that the java command
// prints; false (message printed) when the variable asks for what only the
// java command does.
bool takeJavaOptionsVariable(LauncherContext& context, StringList& options)
{
    const std::string text = platform::environmentVariable(kJavaOptionsVariable);
    if (text.empty() || !runtimeReadsJavaOptions(context)) {
        return true;
    }
    platform::writeStandardText(platform::StandardStream::error, formatMessage(msgJavaOptionsPickedUp, text) + "\n");
    std::fflush(stderr);
    JavaOptions parsed = parseJavaOptions(text);
    switch (parsed.fault) {
    case JavaOptionsFault::none:
        break;
    case JavaOptionsFault::unmatchedQuote:
        printError(loadMessage(msgJavaOptionsUnmatchedQuote));
        return false;
    case JavaOptionsFault::mainClass:
        printError(formatMessage(msgJavaOptionsMainClass, parsed.faultyOption));
        return false;
    case JavaOptionsFault::notAllowed:
        printError(formatMessage(msgJavaOptionsNotAllowed, parsed.faultyOption));
        return false;
    case JavaOptionsFault::valueMissing:
        printError(formatMessage(msgJavaOptionsValueMissing, parsed.faultyOption));
        return false;
    }
    for (const std::string& ignored : parsed.ignored) {
        trace([&] { return "JDK_JAVA_OPTIONS: " + ignored + " ignored"; });
    }
    for (const std::string& option : parsed.vmOptions) {
        // The VM thread's stack follows -Xss from here as the java command's does.
        if (option.compare(0, 4, "-Xss") == 0) {
            applyStackSizeOption(context, option.substr(4));
        }
        options.push_back(option);
    }
    return true;
}

// What the java command puts in sun.java.command, which jps and jcmd show:
// the main class as written (the JAR, as "java -jar" has it, when its
// manifest named the class), then the arguments.
std::string javaCommandText(const LauncherContext& context)
{
    std::string text = context.mainClassFromJar ? context.mainJar : context.mainClass;
    if (!context.mainClassFromJar) {
        for (char& byte : text) {
            if (byte == '/') {
                byte = '.';
            }
        }
    }
    for (const std::string& argument : context.arguments) {
        text += ' ';
        text += argument;
    }
    return text;
}

}  // namespace

std::size_t nextTokenEnd(const std::string& text, std::size_t start)
{
    std::size_t blank = text.find(kBlank, start);
    std::size_t quote = text.find(kQuote, start);
    while (quote != std::string::npos) {
        if (blank == std::string::npos) {
            return text.size();
        }
        if (blank < quote) {
            return blank;
        }
        std::size_t closing = text.find(kQuote, quote + 1);
        if (closing == std::string::npos) {
            // An unclosed quote does not protect the blanks after it.
            return blank;
        }
        if (closing + 1 < text.size() && text[closing + 1] == kQuote) {
            ++closing;
        }
        quote = text.find(kQuote, closing + 1);
        blank = text.find(kBlank, closing + 1);
    }
    return blank == std::string::npos ? text.size() : blank;
}

void removeQuotes(std::string& token)
{
    std::size_t quote = token.find(kQuote);
    while (quote != std::string::npos) {
        std::size_t closing = token.find(kQuote, quote + 1);
        if (closing == std::string::npos) {
            return;
        }
        if (closing + 1 < token.size() && token[closing + 1] == kQuote) {
            ++closing;
        }
        std::string middle = token.substr(quote + 1, closing - quote - 1);
        token = token.substr(0, quote) + middle + token.substr(closing + 1);
        quote = token.find(kQuote, quote + middle.size());
    }
}

void processVmParameter(LauncherContext& context, std::string token, StringList& list)
{
    removeQuotes(token);
    // An empty option stops the VM from being created at all.
    if (token.empty()) {
        return;
    }
    if (isMemoryPercentage(token)) {
        rewriteMemoryPercentage(token, platform::memoryStatus());
    }
    // After the rewrite, so that a percentage stack size counts in its absolute form.
    if (token.compare(0, 4, "-Xss") == 0) {
        applyStackSizeOption(context, token.substr(4));
    }
    list.push_back(std::move(token));
}

void splitVmParameters(const std::string& text, LauncherContext& context, StringList& list)
{
    // Blanks before the first token are skipped like those between tokens.
    std::size_t start = text.find_first_not_of(kBlank);
    while (start != std::string::npos) {
        std::size_t end = nextTokenEnd(text, start);
        processVmParameter(context, text.substr(start, end - start), list);
        start = text.find_first_not_of(kBlank, end);
    }
}

bool assembleVmOptions(LauncherContext& context)
{
    const ConfigSource& source = *context.configuration;
    auto value = [&](const char16_t* section, const char16_t* key) {
        return lookupValue(source, ansi(section), ansi(key));
    };

    const std::string classPath = value(names::classPath::kSection, names::classPath::kClassPath);
    if (classPath.empty() && context.mainJar.empty()) {
        printError(loadMessage(msgClassPathMissing));
        return false;
    }
    const std::string expandedClassPath = classPathValue(context, classPath);
    // The variable's options come first, so that the configured ones win.
    StringList parameters;
    if (context.javaCommandConventions && !takeJavaOptionsVariable(context, parameters)) {
        return false;
    }
    StringList configured;
    splitVmParameters(value(names::jre::kSection, names::jre::kVirtualMachineParameters), context, configured);
    for (std::string& parameter : configured) {
        expandEnvironment(parameter);
        parameters.push_back(std::move(parameter));
    }
    context.vmOptions.push_back("-Djava.class.path=" + expandedClassPath);
    for (std::string& option : classDataCacheOptions(context, expandedClassPath, parameters)) {
        context.vmOptions.push_back(std::move(option));
    }
    // Before the parameters, which may set it otherwise; its text needs
    // the arguments, which are complete only at the end.
    const std::size_t commandPosition = context.vmOptions.size();
    for (std::string& parameter : parameters) {
        context.vmOptions.push_back(std::move(parameter));
    }

    context.outputFile = value(names::application::kSection, names::application::kOutputFile);
    if (!context.outputFile.empty()) {
        expandEnvironment(context.outputFile);
    }
    context.errorFile = value(names::application::kSection, names::application::kErrorFile);
    if (!context.errorFile.empty()) {
        expandEnvironment(context.errorFile);
    }
    context.extraArguments = value(names::application::kSection, names::application::kCmd);
    if (!context.extraArguments.empty()) {
        expandEnvironment(context.extraArguments);
        StringList pieces;
        splitArguments(context.extraArguments, pieces);
        // Before the command line's arguments or after them, as "Cmd Position" says.
        auto at = context.cmdArgumentsFirst ? context.arguments.begin() : context.arguments.end();
        for (std::string& piece : pieces) {
            if (!piece.empty()) {
                at = context.arguments.insert(at, std::move(piece)) + 1;
            }
        }
    }
    if (context.javaCommandConventions) {
        context.vmOptions.insert(context.vmOptions.begin() + static_cast<std::ptrdiff_t>(commandPosition),
                                 "-Dsun.java.command=" + javaCommandText(context));
    }
    return true;
}
