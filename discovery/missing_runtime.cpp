#include "discovery/missing_runtime.h"

#include "config/config_file_location.h"
#include "config/config_names.h"
#include "discovery/java_home.h"
#include "discovery/runtime_question.h"
#include "discovery/version_number.h"
#include "launch/launcher_context.h"
#include "launch/messages.h"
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
    std::string configPath;
    if (!getConfigFilePath(context, configPath)) {
        return;
    }
    std::string target = configPath;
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
