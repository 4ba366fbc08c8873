// The service host's status reports and its answers to control requests,
// against a service manager played in process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/launcher_context.h"
#include "launch/launch_sequence.h"
#include "platform/file_names.h"
#include "service/service_host.h"
#include "tests/service/scripted_service_manager.h"
#include "tests/support/located_context.h"

// Found by argument lookup, as the record is the seam's.
namespace platform {

bool operator==(const ServiceStatus& a, const ServiceStatus& b)
{
    return a.serviceType == b.serviceType && a.currentState == b.currentState &&
           a.controlsAccepted == b.controlsAccepted && a.win32ExitCode == b.win32ExitCode &&
           a.serviceSpecificExitCode == b.serviceSpecificExitCode && a.checkPoint == b.checkPoint &&
           a.waitHint == b.waitHint;
}

std::ostream& operator<<(std::ostream& out, const ServiceStatus& s)
{
    return out << "{type " << s.serviceType << ", state " << s.currentState << ", accepted " << s.controlsAccepted
               << ", exit " << s.win32ExitCode << "/" << s.serviceSpecificExitCode << ", check point "
               << s.checkPoint << ", hint " << s.waitHint << "}";
}

}  // namespace platform

namespace {

using platform::ServiceStatus;

// type, state, accepted, Win32 exit code, service exit code, check point, wait hint
ServiceStatus status(std::uint32_t state, std::uint32_t waitHint = 0)
{
    return ServiceStatus{0x10, state, 5, 0, 0, 0, waitHint};
}

const ServiceStatus kRunning = status(4);
const ServiceStatus kStopPending = status(3, 3000);
// Only the state changes at the end.
const ServiceStatus kStoppedAfterRunning = status(1);
const ServiceStatus kStoppedAfterStopRequest = status(1, 3000);

// A failed launch (its exit code -1) stops with ERROR_SERVICE_SPECIFIC_ERROR
// and the launch's code, which the manager's recovery actions go by.
ServiceStatus failed(ServiceStatus stopped)
{
    stopped.win32ExitCode = 1066;
    stopped.serviceSpecificExitCode = 0xFFFFFFFF;
    return stopped;
}

struct ServiceCase {
    const char* name;
    ServiceScript script;
    std::vector<ServiceStatus> reports;
    bool runsJava;
    int stopThreadsReachingJava;
    int exitCode = 0;
};

std::ostream& operator<<(std::ostream& out, const ServiceCase& serviceCase)
{
    return out << serviceCase.name;
}

ServiceScript script(std::vector<std::uint32_t> controlsDuringRun, std::vector<bool> reportResults = {},
                     bool registrationSucceeds = true, std::vector<std::uint32_t> controlsAfterStop = {},
                     bool createsVm = true)
{
    ServiceScript result;
    result.controlsDuringRun = std::move(controlsDuringRun);
    result.reportResults = std::move(reportResults);
    result.registrationSucceeds = registrationSucceeds;
    result.controlsAfterStop = std::move(controlsAfterStop);
    result.createsVm = createsVm;
    return result;
}

ServiceScript failing(ServiceScript script)
{
    script.runExitCode = -1;
    return script;
}

// Runs the script through a service host as the launcher does; the
// dispatcher's result.
int dispatchTheScript(const ServiceScript& script)
{
    serviceScript = script;
    serviceRecord = ServiceRecord{};
    attachAttempts = 0;
    LauncherContext context = locatedContext();
    context.arguments = {"a"};
    int exitCode = 1;
    {
        ServiceHost host(scriptedJavaRun);
        EXPECT_TRUE(resolveServiceName(context, host));
        exitCode = runServiceDispatcher(host);
        EXPECT_TRUE(host.stopThreads.empty()) << "the dispatcher's return waits for the threads it started";
    }
    context.javaVM = nullptr;  // nothing to destroy
    tearDownContext(context);
    return exitCode;
}

class ServiceHostCases : public testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceHostCases, ReportsItsStatusAndAnswersRequests)
{
    const ServiceCase& serviceCase = GetParam();
    int exitCode = dispatchTheScript(serviceCase.script);
    // Every stop thread has ended by now.
    EXPECT_EQ(attachAttempts, serviceCase.stopThreadsReachingJava);
    EXPECT_EQ(exitCode, serviceCase.exitCode);
    EXPECT_EQ(serviceRecord.reports, serviceCase.reports);
    EXPECT_EQ(serviceRecord.ranJava, serviceCase.runsJava);
    if (serviceCase.runsJava) {
        // The launcher's own arguments, then the service's.
        EXPECT_EQ(serviceRecord.argumentsOfTheRun, (std::vector<std::string>{"a", "TheService"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceHostCases,
    testing::Values(
        ServiceCase{"mainReturnsOnItsOwn", script({}), {kRunning, kStoppedAfterRunning}, true, 0},
        ServiceCase{"stopRequest", script({1}), {kRunning, kStopPending, kStoppedAfterStopRequest}, true, 1},
        ServiceCase{"shutdownIsAStop", script({5}), {kRunning, kStopPending, kStoppedAfterStopRequest}, true, 1},
        ServiceCase{"interrogationReportsTheStatusUnchanged", script({4}),
                    {kRunning, kRunning, kStoppedAfterRunning}, true, 0},
        ServiceCase{"anyOtherCodeReportsTheStatusUnchanged", script({2, 0x80}),
                    {kRunning, kRunning, kRunning, kStoppedAfterRunning}, true, 0},
        ServiceCase{"eachStopRequestIsAnsweredAgain", script({1, 4, 1}),
                    {kRunning, kStopPending, kStopPending, kStopPending, kStoppedAfterStopRequest}, true, 2},
        ServiceCase{"registrationFailsNothingRuns", script({}, {}, false), {}, false, 0},
        ServiceCase{"firstReportFailsNothingRuns", script({}, {false}), {kRunning}, false, 0},
        ServiceCase{"stopReportFailsTheRequestHasNoEffect", script({1}, {true, false}),
                    {kRunning, kStopPending, kStoppedAfterStopRequest}, true, 0},
        ServiceCase{"aStoppedServiceStaysStopped", script({}, {}, true, {1, 5}),
                    {kRunning, kStoppedAfterRunning, kStoppedAfterRunning, kStoppedAfterRunning}, true, 0},
        ServiceCase{"aRunWithoutAVmEndsItsStopThreadsWithoutJava", script({1}, {}, true, {}, false),
                    {kRunning, kStopPending, kStoppedAfterStopRequest}, true, 0},
        // The launch failed (no VM library, no VM, no main class): the
        // dispatcher hands its exit code on.
        ServiceCase{"aFailedRunStopsWithItsExitCode", failing(script({}, {}, true, {}, false)),
                    {kRunning, failed(kStoppedAfterRunning)}, true, 0, -1},
        ServiceCase{"aFailedRunAfterAStopRequestStopsWithItsExitCode", failing(script({1}, {}, true, {}, false)),
                    {kRunning, kStopPending, failed(kStoppedAfterStopRequest)}, true, 0, -1}),
    [](const testing::TestParamInfo<ServiceCase>& info) { return std::string(info.param.name); });

// While stop() and the end of main take their time, the host tells the
// manager that the stop is progressing: the same pending status again with
// the check point one higher each time, well within the wait hint, until the
// service has stopped. A second request meanwhile does not set it back.
TEST(SlowStop, AdvancesTheCheckPointUntilTheServiceHasStopped)
{
    ServiceScript slowStop = script({1});
    slowStop.checkPointBeforeTheEnd = 2;
    slowStop.controlsAfterCheckPoint = {1};
    EXPECT_EQ(dispatchTheScript(slowStop), 0);
    EXPECT_EQ(attachAttempts, 2);

    const std::vector<ServiceStatus>& reports = serviceRecord.reports;
    ASSERT_GE(reports.size(), 5u) << testing::PrintToString(reports);
    EXPECT_EQ(reports.front(), kRunning);
    EXPECT_EQ(reports[1], kStopPending);
    // The check point is not valid once nothing is pending.
    EXPECT_EQ(reports.back(), kStoppedAfterStopRequest);
    std::uint32_t highest = 0;
    for (std::size_t index = 2; index + 1 < reports.size(); ++index) {
        ServiceStatus pending = kStopPending;
        pending.checkPoint = reports[index].checkPoint;
        EXPECT_EQ(reports[index], pending) << "report " << index;
        // Each progress report is one step on; a repeated request reports the step it is at.
        EXPECT_TRUE(pending.checkPoint == highest || pending.checkPoint == highest + 1)
            << "report " << index << ": " << testing::PrintToString(reports);
        highest = std::max(highest, pending.checkPoint);
    }
    EXPECT_GE(highest, 2u);
    std::size_t repeated = 0;
    for (std::size_t index = 2; index + 1 < reports.size(); ++index) {
        repeated += reports[index].checkPoint == reports[index - 1].checkPoint ? 1 : 0;
    }
    EXPECT_EQ(repeated, 1u) << "the second request's answer: " << testing::PrintToString(reports);
}

TEST(ServiceName, IsTheLaunchersFileName)
{
    LauncherContext context = locatedContext();
    ServiceHost host(scriptedJavaRun);
    ASSERT_TRUE(resolveServiceName(context, host));
    EXPECT_EQ(host.launcherContext, &context);
    EXPECT_FALSE(host.serviceName.empty());
    EXPECT_EQ(host.serviceName.find(platform::pathSeparator()), std::string::npos);
    EXPECT_NE(host.serviceName.find("tarn_service_host_tests"), std::string::npos) << host.serviceName;
}

}  // namespace
