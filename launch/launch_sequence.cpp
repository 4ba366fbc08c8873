#include "launch/launch_sequence.h"

#include "base/command_line.h"
#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "config/configuration_keys.h"
#include "discovery/missing_runtime.h"
#include "discovery/runtime_search.h"
#include "instance/hand_off.h"
#include "instance/single_instance.h"
#include "vmhost/main_jar.h"
#include "vmhost/splash_screen.h"
#include "vmhost/vm_environment.h"
#include "vmhost/vm_library.h"
#include "vmhost/vm_options.h"
#include "vmhost/vm_thread.h"

namespace {

bool isSecondStart(const LauncherContext& context)
{
    return context.singleInstance && !context.isFirstInstance;
}

}  // namespace

bool prepareLaunch(LauncherContext& context)
{
    parseCommandLine(context);
    if (!locateConfiguration(context)) {
        return false;
    }
    if (!setUpSingleInstance(context)) {
        return false;
    }
    if (isSecondStart(context)) {
        // Its request is posted; the primary does the rest.
        return true;
    }
    if (!readConfiguration(context)) {
        return false;
    }
    if (context.overrideWorkingDir) {
        applyWorkingDirOverride(context);
    }
    // In the working folder that the launch runs in.
    if (!context.mainJar.empty() && !resolveMainJar(context)) {
        return false;
    }
    if (locateRuntime(context)) {
        return true;
    }
    return askForMissingRuntime(context);
}

int runLaunch(LauncherContext& context)
{
    if (isSecondStart(context)) {
        return waitForReply(context);
    }
    prepareEnvironment(context);
    if (!loadVmLibrary(context)) {
        return -1;
    }
    if (!assembleVmOptions(context)) {
        return -1;
    }
    // Once nothing before the VM can fail; a service has no desktop to show it on.
    if (!context.isService) {
        showSplashScreen(context);
    }
    if (runVmThread(context) != 0) {
        return -1;
    }
    // The java command's code for a main that ended with an exception.
    return context.javaCommandConventions && context.mainThrew ? 1 : 0;
}

void tearDownContext(LauncherContext& context)
{
    // The VM pointer stays as it is until the listener has ended: its
    // hand-off workers read it until then.
    if (context.javaVM != nullptr) {
        context.javaVM->functions->DestroyJavaVM(context.javaVM);
    }
    if (context.singleInstance) {
        stopListener(context);
    }
    context.startedEvent.reset();
    context = LauncherContext();
}
