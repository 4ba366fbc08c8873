// A service manager played in process, linked in place of the system's: the
// dispatcher calls the service's main function at once with the arguments
// the script names, the status reports are recorded and succeed or fail as
// scripted, and the Java run (scriptedJavaRun) sends the script's control requests
// to the registered handler while it "runs", and leaves a VM behind that
// refuses every thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/service_control.h"

struct ServiceScript {
    std::vector<std::string> serviceArguments{"TheService"};
    bool registrationSucceeds = true;
    // The result of each report in turn; reports beyond the list succeed.
    std::vector<bool> reportResults;
    std::vector<std::uint32_t> controlsDuringRun;
    std::vector<std::uint32_t> controlsAfterStop;
    // Whether the run makes a VM (one that refuses every thread).
    bool createsVm = true;
    // A slow stop: the run ends only once a stop-pending report has carried
    // this check point (0: at once).
    std::uint32_t checkPointBeforeTheEnd = 0;
    // Sent once that check point has been reported.
    std::vector<std::uint32_t> controlsAfterCheckPoint;
    // What the run gives back: 0 as when main returned, -1 as when the launch failed.
    int runExitCode = 0;
};

struct ServiceRecord {
    // Each attempted report. Reports come from several threads; read them
    // here only once the dispatcher has returned.
    std::vector<platform::ServiceStatus> reports;
    bool ranJava = false;
    std::vector<std::string> argumentsOfTheRun;
};

extern ServiceScript serviceScript;
extern ServiceRecord serviceRecord;
// Threads that tried to attach to the run's VM: the stop threads that went
// as far as Java.
extern std::atomic<int> attachAttempts;

struct LauncherContext;

// The run handed to the service host in place of the launch.
int scriptedJavaRun(LauncherContext& context);
