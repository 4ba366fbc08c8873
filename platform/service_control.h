// Running as a service: the dispatcher that hands the process's main thread
// to the system's service manager, the control handler that it calls there,
// and the status reports it is given.
//
// Windows: the service control manager. The host: the process's own
// signals stand in for it. SIGTERM and SIGINT are stop requests; the
// dispatcher always runs the service, whose one argument is the service's
// name; status reports go nowhere.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The system's values for the fields of a status report.
constexpr std::uint32_t kServiceWin32OwnProcess = 0x10;
constexpr std::uint32_t kServiceStopped = 1;
constexpr std::uint32_t kServiceStopPending = 3;
constexpr std::uint32_t kServiceRunning = 4;
constexpr std::uint32_t kServiceAcceptStop = 1;
constexpr std::uint32_t kServiceAcceptShutdown = 4;
constexpr std::uint32_t kServiceControlStop = 1;
constexpr std::uint32_t kServiceControlInterrogate = 4;
constexpr std::uint32_t kServiceControlShutdown = 5;
// The Win32 exit code of a service that failed and tells how in its own,
// service-specific exit code (ERROR_SERVICE_SPECIFIC_ERROR).
constexpr std::uint32_t kServiceSpecificError = 1066;

// A status report: the system's seven fields, in its order.
struct ServiceStatus {
    std::uint32_t serviceType = 0;
    std::uint32_t currentState = 0;
    std::uint32_t controlsAccepted = 0;
    std::uint32_t win32ExitCode = 0;
    std::uint32_t serviceSpecificExitCode = 0;
    std::uint32_t checkPoint = 0;
    std::uint32_t waitHint = 0;
};

// Where a service's reports go; 0 is none. Owned by the system, never closed.
using ServiceStatusHandle = std::uintptr_t;

// The service's main function: called on a thread of the dispatcher's with
// the service's arguments, its name first.
using ServiceMainFunction = void (*)(std::uint32_t argumentCount, char** arguments);

// Called on the dispatcher's thread with each control request.
using ServiceControlFunction = void (*)(std::uint32_t control);

// Runs the one service `serviceName` of this process: returns once it has
// stopped (true), or at once when the process was not started as a service
// (false).
[[nodiscard]] bool runServiceDispatcher(const std::string& serviceName, ServiceMainFunction serviceMain);

// Registers the control handler of the running service; 0 on failure.
[[nodiscard]] ServiceStatusHandle registerServiceControlHandler(const std::string& serviceName,
                                                                ServiceControlFunction handler);

// Reports the service's status. False on failure.
bool reportServiceStatus(ServiceStatusHandle handle, const ServiceStatus& status);

// Called by the thread that created the Java VM, once it has, in service
// mode: from here on the VM's threads may see the stop requests. The host
// keeps the requests away from the VM while it is being created, as the VM
// would otherwise take SIGTERM and SIGINT for its own shutdown; Windows
// needs nothing.
void javaVmCreatedForService();

}  // namespace platform
