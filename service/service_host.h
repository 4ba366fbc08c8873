// Running the launch as a service of the launcher's own process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/lock.h"
#include "platform/service_control.h"
#include "platform/thread.h"

struct LauncherContext;

// The run that the service's main function makes: the launch itself, handed
// in by the launcher, as the service host sits below the launch sequence.
// Returns the launch's exit code.
using ServiceLaunch = int (*)(LauncherContext& context);

// One per process, living for the whole run; the service callbacks reach it
// through `currentServiceHost`, as none of them takes a parameter.
struct ServiceHost {
    explicit ServiceHost(ServiceLaunch launch);
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    ServiceLaunch launch;
    LauncherContext* launcherContext = nullptr;
    std::string serviceName;
    platform::ServiceStatus status;
    platform::ServiceStatusHandle statusHandle = 0;
    // The service's thread and the dispatcher's both change and report the
    // status; one report at a time keeps the manager's view in order.
    platform::Lock statusLock;
    // Every stop thread started; the teardown waits for them, so that none
    // reads the launch's state while it is being released. Touched only on
    // the dispatcher's thread.
    std::vector<platform::ThreadHandle> stopThreads;
    // Re-reports a pending stop with a rising check point, so that the
    // manager sees the stop progress; started with the first stop request,
    // waited for with the stop threads. Touched only on the dispatcher's
    // thread.
    platform::ThreadHandle stopProgressThread;
    // Raised once the service has reported itself stopped: the progress
    // reports end with it.
    platform::EventHandle serviceStopped;
    // The run's exit code, which the dispatcher's return hands on; 0 while
    // nothing has run.
    int runExitCode = 0;
};

extern ServiceHost* currentServiceHost;

// Stores the context and derives the service name. False ends the launch with -1.
bool resolveServiceName(LauncherContext& context, ServiceHost& host);

// Runs the service dispatcher and returns the launcher's exit code: the
// run's, so that a failed launch ends the process with its failure; 0 when
// nothing ran.
int runServiceDispatcher(ServiceHost& host);

// The service's main function: reports running, runs the Java program with
// the service's arguments after the launcher's own, reports stopped: with
// ERROR_SERVICE_SPECIFIC_ERROR and the run's exit code when the run failed.
void serviceMain(std::uint32_t argumentCount, char** arguments);

// Stop and shutdown report a pending stop and start a stop thread, and with
// the first of them the progress reports; any other request reports the
// status unchanged.
void serviceControlHandler(std::uint32_t control);

// While the stop is pending, reports it again with the check point one step
// on, at an interval well within the wait hint, until the service has
// stopped.
std::uint32_t reportStopProgress(void* unused);

// Calls the main class's static stop() on a thread attached to the VM, once
// main has been entered; ends without touching Java when the launch ended
// without a VM.
std::uint32_t javaStopThread(void* unused);
