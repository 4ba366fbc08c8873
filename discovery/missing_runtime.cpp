#include "discovery/missing_runtime.h"

#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/version_number.h"
#include "config/config_file_location.h"
#include "config/config_names.h"
#include "discovery/java_home.h"
#include "discovery/runtime_question.h"
#include "platform/profile.h"

namespace {

std::string missingRuntimeMessage(const LauncherContext& context)
{
    const std::string phrase = requirementText(context);
    return context.jvmType == kVmTypeServerOnly ? formatMessage(msgJreNotFoundServer, phrase)
                                                : formatMessage(msgJreNotFound, phrase);
}

// The chosen folder goes where the next start looks first. A failed write
// is silent: this start uses the runtime all the same, and the next one
// searches (and asks) again.
void saveChosenRuntime(const LauncherContext& context, const std::string& jrePath)
{
    std::string target = context.configFilePath;
    if (userFileInForce(context)) {
        target = getUserConfigFilePath(context, true);
        if (target.empty()) {
            return;
        }
    }
    static_cast<void>(
        platform::writeProfileString(target, ansi(names::jre::kSection), ansi(names::jre::kJrePath), jrePath));
}

}  // namespace

bool askForMissingRuntime(LauncherContext& context)
{
    RuntimeChoice choice;
    if (!askUserForRuntime(missingRuntimeMessage(context), context.jvmType, choice)) {
        return false;
    }
    context.jvmLibraryPath = choice.vmLibraryPath;
    saveChosenRuntime(context, choice.jrePath);
    return true;
}

std::string requirementText(const LauncherContext& context)
{
    bool openMinimum = isOpenLimit(context.minVersion);
    bool openMaximum = isOpenLimit(context.maxVersion);
    if (openMinimum && openMaximum) {
        return loadMessage(msgLatestVersion);
    }
    if (openMinimum) {
        return formatMessage(msgMaximumVersion, versionText(context.maxVersion));
    }
    if (openMaximum) {
        return formatMessage(msgMinimumVersion, versionText(context.minVersion));
    }
    if (sameVersion(context.minVersion, context.maxVersion)) {
        return formatMessage(msgVersionRequired, versionText(context.minVersion));
    }
    return formatMessage(msgVersionBetween, versionText(context.minVersion), versionText(context.maxVersion));
}
