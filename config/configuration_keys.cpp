#include "config/configuration_keys.h"

#include <algorithm>

#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "base/version_number.h"
#include "config/config_file_location.h"
#include "config/config_names.h"
#include "config/config_source.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/portable/ascii_case.h"

namespace {

using platform::portable::equalsIgnoringAsciiCase;

std::int32_t jvmTypeOf(const std::string& value)
{
    if (value == "server") {
        return 1;
    }
    if (value == "favor_server") {
        return 2;
    }
    return 0;
}

}  // namespace

void applyJvmSource(LauncherContext& context, const std::string& value)
{
    struct Row {
        const char* value;
        bool allowJdk, allowJre, favorSource;
    };
    static const Row rows[] = {{"favor_JRE", false, true, true},
                               {"favor_JDK", true, false, true},
                               {"only_JRE", false, true, false},
                               {"only_JDK", true, false, false}};
    if (value.empty()) {
        context.allowJdk = true;
        context.allowJre = true;
        return;
    }
    Row chosen{nullptr, false, false, false};
    for (const Row& row : rows) {
        if (value == row.value) {
            chosen = row;
            break;
        }
    }
    context.allowJdk = chosen.allowJdk;
    context.allowJre = chosen.allowJre;
    context.favorSource = chosen.favorSource;
}

void applyVmProvider(LauncherContext& context, const std::string& value)
{
    struct Row {
        const char* value;
        bool allowJRockit, allowSun, favorJRockit, favorSun;
    };
    // Searched in order; the first match sets all four flags. The empty
    // value never gets here, so its row only documents the defaults.
    static const Row rows[] = {{"", false, true, false, true},
                               {"jrockit", true, false, true, false},
                               {"favor_sun", true, true, false, true},
                               {"favor_jrockit", true, true, true, false},
                               {"any", true, true, false, false}};
    if (value.empty()) {
        return;
    }
    for (const Row& row : rows) {
        if (equalsIgnoringAsciiCase(value, row.value)) {
            context.allowJRockit = row.allowJRockit;
            context.allowSun = row.allowSun;
            context.favorJRockit = row.favorJRockit;
            context.favorSun = row.favorSun;
            return;
        }
    }
}

std::string slashSeparatedClassName(const std::string& className)
{
    std::string result = className;
    std::replace(result.begin(), result.end(), '.', '/');
    return result;
}

bool readConfiguration(LauncherContext& context)
{
    ConfigSource& source = *context.configuration;
    const std::string& configPath = source.filePath;
    trace([&] {
        return "configuration file " + configPath + (platform::findFirstMatches(configPath) ? "" : " (missing)");
    });
    const std::string product = ansi(names::product::kSection);
    context.productCode = readFileValue(source, product, ansi(names::product::kProductCode));
    context.upgradeCode = readFileValue(source, product, ansi(names::product::kUpgradeCode));
    context.productName = readFileValue(source, product, ansi(names::product::kProductName));
    setErrorBoxTitle(context.productName);

    addEmbeddedConfiguration(source, context);
    // Whether there is one, never what it holds.
    trace([&] { return std::string("embedded configuration ") + (source.document.sections.empty() ? "none" : "found"); });
    const std::string jre = ansi(names::jre::kSection);
    const std::string application = ansi(names::application::kSection);
    auto value = [&](const std::string& section, const char16_t* key) {
        return lookupValue(source, section, ansi(key));
    };

    context.minVersion = versionLimit(value(jre, names::jre::kMinimumVersion), false);
    context.maxVersion = versionLimit(value(jre, names::jre::kMaximumVersion), true);
    if (value(application, names::application::kApplicationType) == "service") {
        context.isService = true;
    }
    context.preferredVersions = splitText(value(jre, names::jre::kPreferredVersions), ";");

    // "JRE Path" lives in the per-user file once that exists, and only there.
    std::string userFile;
    if (userFileInForce(context)) {
        userFile = getUserConfigFilePath(context, false);
    }
    if (!userFile.empty() && userConfigFileExists(userFile)) {
        trace([&] { return "per-user configuration file " + userFile; });
        context.configuredJrePath = readProfileValue(userFile, jre, ansi(names::jre::kJrePath));
    } else {
        trace([&] {
            return userFile.empty() ? std::string("no per-user configuration file")
                                    : "per-user configuration file " + userFile + " (missing)";
        });
        context.configuredJrePath = value(jre, names::jre::kJrePath);
    }

    context.jvmType = jvmTypeOf(value(jre, names::jre::kJvmType));
    applyJvmSource(context, value(jre, names::jre::kJvmSource));
    applyVmProvider(context, value(jre, names::jre::kVmProvider));
    context.searchAllRegistries = equalsIgnoringAsciiCase(value(jre, names::jre::kRuntimeRegistries), "all");
    context.useJavaHome = equalsIgnoringAsciiCase(value(jre, names::jre::kUseJavaHome), "yes");
    context.classDataCache = equalsIgnoringAsciiCase(value(jre, names::jre::kClassDataCache), "yes");
    context.javaCommandConventions = equalsIgnoringAsciiCase(value(jre, names::jre::kJavaCommandConventions), "yes");

    context.mainClass = value(jre, names::jre::kMainClass);
    context.mainJar = value(jre, names::jre::kMainJar);
    // A main JAR's manifest may name the class; it is read once the working
    // folder is settled.
    if (context.mainClass.empty() && context.mainJar.empty()) {
        printError(loadMessage(msgMainClassMissing));
        return false;
    }
    context.mainClass = slashSeparatedClassName(context.mainClass);
    context.pathsRelativeToLauncher =
        equalsIgnoringAsciiCase(value(ansi(names::classPath::kSection), names::classPath::kRelativeTo), "launcher");

    context.failureCheck = equalsIgnoringAsciiCase(value(application, names::application::kFailureCheck), "Yes");
    context.overrideWorkingDir = equalsIgnoringAsciiCase(value(application, names::application::kOverrideWorkingDir), "Yes");
    context.cmdArgumentsFirst = equalsIgnoringAsciiCase(value(application, names::application::kCmdPosition), "first");
    context.systemPath = value(jre, names::jre::kSystemPath);
    context.libraryPath = value(jre, names::jre::kLibraryPath);
    return true;
}

void applyWorkingDirOverride(LauncherContext& context)
{
    const std::string& launcherPath = context.modulePath;
    std::string::size_type separator = launcherPath.rfind(platform::pathSeparator());
    if (separator == std::string::npos || separator == 0) {
        return;
    }
    // A failed change leaves the search in the folder the launcher started in.
    static_cast<void>(platform::setCurrentDirectory(launcherPath.substr(0, separator)));
}
