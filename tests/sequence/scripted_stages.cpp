#include "sequence/scripted_stages.h"

#include "base/command_line.h"
#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "config/configuration_keys.h"
#include "discovery/missing_runtime.h"
#include "discovery/runtime_search.h"
#include "instance/hand_off.h"
#include "instance/single_instance.h"
#include "service/service_host.h"
#include "vmhost/main_jar.h"
#include "vmhost/splash_screen.h"
#include "vmhost/vm_environment.h"
#include "vmhost/vm_library.h"
#include "vmhost/vm_options.h"
#include "vmhost/vm_thread.h"

StageScript stageScript;
std::vector<std::string> stagesCalled;

namespace {

void called(const char* stage)
{
    stagesCalled.emplace_back(stage);
}

jni::jint TARN_JNICALL destroyJavaVM(jni::JavaVM*)
{
    called("DestroyJavaVM");
    return 0;
}

const jni::InvokeInterface scriptedInvokeInterface = {nullptr, nullptr, nullptr, destroyJavaVM,
                                                      nullptr, nullptr, nullptr, nullptr};
jni::JavaVM scriptedVm = {&scriptedInvokeInterface};

}  // namespace

void parseCommandLine(LauncherContext&)
{
    called("parseCommandLine");
}

bool locateConfiguration(LauncherContext&)
{
    called("locateConfiguration");
    return stageScript.configurationLocated;
}

bool setUpSingleInstance(LauncherContext& context)
{
    called("setUpSingleInstance");
    context.singleInstance = stageScript.singleInstance;
    context.isFirstInstance = stageScript.firstInstance;
    return stageScript.singleInstanceSetUp;
}

bool readConfiguration(LauncherContext& context)
{
    called("readConfiguration");
    context.overrideWorkingDir = stageScript.overrideWorkingDir;
    context.isService = stageScript.isService;
    context.mainJar = stageScript.mainJar ? "app.jar" : "";
    return stageScript.configurationRead;
}

bool resolveMainJar(LauncherContext&)
{
    called("resolveMainJar");
    return stageScript.mainJarResolved;
}

void applyWorkingDirOverride(LauncherContext&)
{
    called("applyWorkingDirOverride");
}

bool locateRuntime(LauncherContext& context)
{
    called("locateRuntime");
    if (stageScript.runtimeFound) {
        context.jvmLibraryPath = "jvm";
    }
    return stageScript.runtimeFound;
}

bool askForMissingRuntime(LauncherContext& context)
{
    called("askForMissingRuntime");
    if (stageScript.runtimeChosenInDialog) {
        context.jvmLibraryPath = "chosen jvm";
    }
    return stageScript.runtimeChosenInDialog;
}

ServiceHost* currentServiceHost = nullptr;

ServiceHost::ServiceHost(ServiceLaunch launch) : launch(launch)
{
    called("ServiceHost");
    currentServiceHost = this;
}

ServiceHost::~ServiceHost()
{
    called("~ServiceHost");
    currentServiceHost = nullptr;
}

bool resolveServiceName(LauncherContext& context, ServiceHost& host)
{
    called("resolveServiceName");
    host.launcherContext = &context;
    return stageScript.serviceNameResolved;
}

int runServiceDispatcher(ServiceHost& host)
{
    called("runServiceDispatcher");
    if (stageScript.dispatcherRunsTheLaunch) {
        return host.launch(*host.launcherContext);
    }
    return stageScript.dispatcherExitCode;
}

int waitForReply(LauncherContext&)
{
    called("waitForReply");
    return stageScript.replyExitCode;
}

void stopListener(LauncherContext&)
{
    called("stopListener");
}

void prepareEnvironment(LauncherContext&)
{
    called("prepareEnvironment");
}

bool loadVmLibrary(LauncherContext&)
{
    called("loadVmLibrary");
    return stageScript.vmLibraryLoaded;
}

bool assembleVmOptions(LauncherContext&)
{
    called("assembleVmOptions");
    return stageScript.vmOptionsAssembled;
}

void showSplashScreen(const LauncherContext&)
{
    called("showSplashScreen");
}

int runVmThread(LauncherContext& context)
{
    called("runVmThread");
    if (stageScript.vmCreated) {
        context.javaVM = &scriptedVm;
    }
    return stageScript.vmThreadExitCode;
}
