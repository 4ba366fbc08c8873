#include "platform/service_control.h"

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

static_assert(kServiceWin32OwnProcess == SERVICE_WIN32_OWN_PROCESS);
static_assert(kServiceStopped == SERVICE_STOPPED);
static_assert(kServiceStopPending == SERVICE_STOP_PENDING);
static_assert(kServiceRunning == SERVICE_RUNNING);
static_assert(kServiceAcceptStop == SERVICE_ACCEPT_STOP);
static_assert(kServiceAcceptShutdown == SERVICE_ACCEPT_SHUTDOWN);
static_assert(kServiceControlStop == SERVICE_CONTROL_STOP);
static_assert(kServiceControlInterrogate == SERVICE_CONTROL_INTERROGATE);
static_assert(kServiceControlShutdown == SERVICE_CONTROL_SHUTDOWN);
static_assert(kServiceSpecificError == ERROR_SERVICE_SPECIFIC_ERROR);

namespace {

// The system calls back through its own calling convention; these carry the
// calls to the functions the caller gave. A process runs one service.
ServiceMainFunction givenServiceMain = nullptr;
ServiceControlFunction givenControlHandler = nullptr;

// The arguments come in UTF-16; the service's main gets them in UTF-8, in
// strings that live until it returns.
void WINAPI serviceMainEntry(DWORD argumentCount, LPWSTR* arguments)
{
    std::vector<std::string> texts;
    for (DWORD i = 0; i < argumentCount; ++i) {
        texts.push_back(win32::utf8Text(arguments[i]));
    }
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    givenServiceMain(argumentCount, pointers.data());
}

void WINAPI controlHandlerEntry(DWORD control)
{
    givenControlHandler(control);
}

}  // namespace

bool runServiceDispatcher(const std::string& serviceName, ServiceMainFunction serviceMain)
{
    givenServiceMain = serviceMain;
    std::wstring name = win32::wideText(serviceName);
    SERVICE_TABLE_ENTRYW table[] = {
        {name.data(), serviceMainEntry},
        {nullptr, nullptr},
    };
    return StartServiceCtrlDispatcherW(table) != 0;
}

ServiceStatusHandle registerServiceControlHandler(const std::string& serviceName, ServiceControlFunction handler)
{
    givenControlHandler = handler;
    return reinterpret_cast<ServiceStatusHandle>(
        RegisterServiceCtrlHandlerW(win32::wideText(serviceName).c_str(), controlHandlerEntry));
}

bool reportServiceStatus(ServiceStatusHandle handle, const ServiceStatus& status)
{
    SERVICE_STATUS reported{status.serviceType,     status.currentState,           status.controlsAccepted,
                            status.win32ExitCode,   status.serviceSpecificExitCode, status.checkPoint,
                            status.waitHint};
    return SetServiceStatus(reinterpret_cast<SERVICE_STATUS_HANDLE>(handle), &reported) != 0;
}

void javaVmCreatedForService()
{
}

}  // namespace platform
