#include "tests/service/scripted_service_manager.h"

#include "base/launcher_context.h"
#include "launch/launch_sequence.h"
#include "platform/lock.h"
#include "platform/thread.h"

ServiceScript serviceScript;
ServiceRecord serviceRecord;
std::atomic<int> attachAttempts{0};

namespace {

jni::jint TARN_JNICALL refuseAttach(jni::JavaVM*, void**, void*)
{
    ++attachAttempts;
    return -1;
}

jni::JavaVM* refusingVm()
{
    static jni::InvokeInterface table = [] {
        jni::InvokeInterface functions{};
        functions.AttachCurrentThread = refuseAttach;
        return functions;
    }();
    static jni::JavaVM vm{&table};
    return &vm;
}

platform::ServiceControlFunction registeredHandler = nullptr;

// The reports come from the service's thread, the control handler's and
// the host's own; the run reads them while they come.
platform::Lock reportsLock;

// Long enough for any machine to give the host its turn; a run that waits
// this long ends all the same, and the reports show what was missing.
constexpr int kCheckPointPolls = 3000;
constexpr std::uint32_t kPollMilliseconds = 10;

bool checkPointReported(std::uint32_t checkPoint)
{
    platform::LockGuard guard(reportsLock);
    for (const platform::ServiceStatus& report : serviceRecord.reports) {
        if (report.currentState == platform::kServiceStopPending && report.checkPoint >= checkPoint) {
            return true;
        }
    }
    return false;
}

void waitForCheckPoint(std::uint32_t checkPoint)
{
    for (int poll = 0; poll < kCheckPointPolls && !checkPointReported(checkPoint); ++poll) {
        platform::sleepFor(kPollMilliseconds);
    }
}

void sendControls(const std::vector<std::uint32_t>& controls)
{
    for (std::uint32_t control : controls) {
        registeredHandler(control);
    }
}

}  // namespace

namespace platform {

bool runServiceDispatcher(const std::string&, ServiceMainFunction serviceMain)
{
    registeredHandler = nullptr;
    std::vector<std::string> arguments = serviceScript.serviceArguments;
    std::vector<char*> vector;
    for (std::string& argument : arguments) {
        vector.push_back(argument.data());
    }
    serviceMain(static_cast<std::uint32_t>(vector.size()), vector.data());
    if (registeredHandler != nullptr) {
        sendControls(serviceScript.controlsAfterStop);
    }
    return true;
}

ServiceStatusHandle registerServiceControlHandler(const std::string&, ServiceControlFunction handler)
{
    if (!serviceScript.registrationSucceeds) {
        return 0;
    }
    registeredHandler = handler;
    return 42;
}

bool reportServiceStatus(ServiceStatusHandle handle, const ServiceStatus& status)
{
    platform::LockGuard guard(reportsLock);
    std::size_t index = serviceRecord.reports.size();
    serviceRecord.reports.push_back(status);
    bool succeeds = index >= serviceScript.reportResults.size() || serviceScript.reportResults[index];
    return handle == 42 && succeeds;
}

void javaVmCreatedForService()
{
}

}  // namespace platform

// main is never entered: the stop threads wait for the run's end.
int scriptedJavaRun(LauncherContext& context)
{
    serviceRecord.ranJava = true;
    serviceRecord.argumentsOfTheRun = context.arguments;
    sendControls(serviceScript.controlsDuringRun);
    if (serviceScript.checkPointBeforeTheEnd > 0) {
        waitForCheckPoint(serviceScript.checkPointBeforeTheEnd);
        sendControls(serviceScript.controlsAfterCheckPoint);
    }
    if (serviceScript.createsVm) {
        context.javaVM = refusingVm();
    }
    return serviceScript.runExitCode;
}
