#include "service/service_host.h"

#include "base/launcher_context.h"
#include "platform/event.h"
#include "platform/file_names.h"
#include "vmhost/attached_call.h"
#include "vmhost/java_strings.h"

ServiceHost* currentServiceHost = nullptr;

namespace {

constexpr std::uint32_t kStopWaitHint = 3000;
// A manager that sees no new check point within the wait hint may take the
// stop for hung.
constexpr std::uint32_t kStopProgressInterval = 1000;
static_assert(kStopProgressInterval < kStopWaitHint);

bool isStopRequest(std::uint32_t control)
{
    return control == platform::kServiceControlStop || control == platform::kServiceControlShutdown;
}

// On the attached stop thread: the main class's static stop(), if it has
// one; a missing class or method leaves its exception for the caller to
// print.
void callStop(jni::JNIEnv* env, void* data)
{
    const LauncherContext& context = *static_cast<const LauncherContext*>(data);
    jni::jclass mainClass = findJavaClass(env, context.mainClass);
    if (mainClass == nullptr) {
        return;
    }
    jni::jmethodID stop = env->functions->GetStaticMethodID(env, mainClass, "stop", "()V");
    if (stop == nullptr) {
        return;
    }
    env->functions->CallStaticVoidMethodA(env, mainClass, stop, nullptr);
}

}  // namespace

ServiceHost::ServiceHost(ServiceLaunch launch) : launch(launch)
{
    currentServiceHost = this;
}

ServiceHost::~ServiceHost()
{
    if (currentServiceHost == this) {
        currentServiceHost = nullptr;
    }
}

bool resolveServiceName(LauncherContext& context, ServiceHost& host)
{
    host.launcherContext = &context;
    const std::string& path = context.modulePath;
    std::string::size_type separator = path.rfind(platform::pathSeparator());
    host.serviceName = separator == std::string::npos ? path : path.substr(separator + 1);
    return true;
}

int runServiceDispatcher(ServiceHost& host)
{
    host.runExitCode = 0;
    // Its result does not matter: a process that the manager did not start
    // ends here, having run nothing.
    static_cast<void>(platform::runServiceDispatcher(host.serviceName, serviceMain));
    // Without a limit a wait ends only when the thread does, or fails, and
    // a failed one leaves nothing else to do.
    for (platform::ThreadHandle& thread : host.stopThreads) {
        std::uint32_t unused = 0;
        static_cast<void>(platform::waitForThread(thread, unused));
    }
    host.stopThreads.clear();
    if (host.stopProgressThread) {
        std::uint32_t unused = 0;
        static_cast<void>(platform::waitForThread(host.stopProgressThread, unused));
        host.stopProgressThread.reset();
    }
    return host.runExitCode;
}

void serviceMain(std::uint32_t argumentCount, char** arguments)
{
    ServiceHost& host = *currentServiceHost;
    LauncherContext& context = *host.launcherContext;
    // Raised when main is entered, or when the run ends without it: a stop
    // request waits for it, since before then there may be no VM to call.
    // Made before any request can come.
    context.startedEvent = platform::createEvent(std::string());
    host.serviceStopped = platform::createEvent(std::string());
    host.statusHandle = platform::registerServiceControlHandler(host.serviceName, serviceControlHandler);
    if (host.statusHandle == 0) {
        return;
    }
    {
        platform::LockGuard guard(host.statusLock);
        host.status = platform::ServiceStatus{};
        host.status.serviceType = platform::kServiceWin32OwnProcess;
        host.status.currentState = platform::kServiceRunning;
        host.status.controlsAccepted = platform::kServiceAcceptStop | platform::kServiceAcceptShutdown;
        if (!platform::reportServiceStatus(host.statusHandle, host.status)) {
            return;
        }
    }
    for (std::uint32_t index = 0; index < argumentCount; ++index) {
        context.arguments.emplace_back(arguments[index]);
    }
    int runExitCode = host.launch(context);
    if (context.startedEvent) {
        platform::signalEvent(context.startedEvent);
    }
    {
        platform::LockGuard guard(host.statusLock);
        host.runExitCode = runExitCode;
        host.status.currentState = platform::kServiceStopped;
        // Nothing is pending any more, so no check point applies.
        host.status.checkPoint = 0;
        if (runExitCode != 0) {
            // A failure the manager can act on (its recovery actions); the
            // launcher's own exit code tells which.
            host.status.win32ExitCode = platform::kServiceSpecificError;
            host.status.serviceSpecificExitCode = static_cast<std::uint32_t>(runExitCode);
        }
        platform::reportServiceStatus(host.statusHandle, host.status);
    }
    if (host.serviceStopped) {
        platform::signalEvent(host.serviceStopped);
    }
}

void serviceControlHandler(std::uint32_t control)
{
    ServiceHost& host = *currentServiceHost;
    platform::LockGuard guard(host.statusLock);
    // A service that has stopped cannot become stop-pending again.
    if (!isStopRequest(control) || host.status.currentState == platform::kServiceStopped) {
        platform::reportServiceStatus(host.statusHandle, host.status);
        return;
    }
    // A request while the stop is already pending is answered with the
    // progress made so far: the check point never steps back.
    if (host.status.currentState != platform::kServiceStopPending) {
        host.status.checkPoint = 0;
    }
    host.status.win32ExitCode = 0;
    host.status.currentState = platform::kServiceStopPending;
    host.status.waitHint = kStopWaitHint;
    if (!platform::reportServiceStatus(host.statusHandle, host.status)) {
        return;
    }
    platform::ThreadHandle thread = platform::startThread(javaStopThread, nullptr, 0);
    if (thread) {
        host.stopThreads.push_back(std::move(thread));
    }
    // Without the event nothing would end the reports.
    if (!host.stopProgressThread && host.serviceStopped) {
        host.stopProgressThread = platform::startThread(reportStopProgress, nullptr, 0);
    }
}

std::uint32_t reportStopProgress(void*)
{
    ServiceHost& host = *currentServiceHost;
    while (!platform::waitForEvent(host.serviceStopped, kStopProgressInterval)) {
        platform::LockGuard guard(host.statusLock);
        if (host.status.currentState != platform::kServiceStopPending) {
            break;
        }
        ++host.status.checkPoint;
        platform::reportServiceStatus(host.statusHandle, host.status);
    }
    return 0;
}

std::uint32_t javaStopThread(void*)
{
    LauncherContext& context = *currentServiceHost->launcherContext;
    // Without the event there is no telling whether the VM exists.
    if (!context.startedEvent || !platform::waitForEvent(context.startedEvent, platform::kWaitWithoutLimit)) {
        return 0;
    }
    // The run ended without creating a VM: nothing to stop.
    if (context.javaVM == nullptr) {
        return 0;
    }
    runAttached(context.javaVM, callStop, &context);
    return 0;
}
