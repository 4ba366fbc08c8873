#include "vmhost/vm_thread.h"

#include <algorithm>
#include <cstdint>

#include "base/launcher_context.h"
#include "base/messages.h"
#include "platform/last_error.h"
#include "platform/service_control.h"
#include "platform/thread.h"
#include "vmhost/main_invocation.h"
#include "vmhost/vm_creation.h"

int runVmThread(LauncherContext& context)
{
    if (context.threadStackSize == 0) {
        context.threadStackSize = defaultStackSize(context);
    }
    // The VM is created on this thread before it can judge -Xss: a stack
    // far below the VM's own minimum left it no room to refuse the option,
    // and the process crashed instead of printing why. Windows never gives
    // a thread less than the executable's reserve, so this is felt only
    // where a thread gets exactly what it asks for.
    const std::uint32_t stackSize = std::max(context.threadStackSize, kSmallestVmThreadStack);
    platform::ThreadHandle thread = platform::startThread(vmThreadMain, &context, stackSize);
    if (!thread) {
        // The launch ends here with the reason. Run on this thread instead,
        // the Java program would get its small stack in place of the one
        // asked for, and die of a StackOverflowError where java.exe works.
        const std::uint32_t error = platform::lastErrorCode();
        printError(formatMessage(msgWindowsException, formatMessage(msgVmThreadNotStarted, stackSize / 1024), error));
        return 1;
    }
    std::uint32_t exitCode = 1;
    if (!platform::waitForThread(thread, exitCode)) {
        return 1;
    }
    return static_cast<int>(exitCode);
}

std::uint32_t vmThreadMain(void* parameter)
{
    LauncherContext& context = *static_cast<LauncherContext*>(parameter);
    if (!createVm(context)) {
        return 1;
    }
    if (context.isService) {
        platform::javaVmCreatedForService();
    }
    return invokeMain(context) ? 0 : 1;
}

std::uint32_t defaultStackSize(LauncherContext& context)
{
    jni::JDK1_1InitArgs arguments{};
    arguments.version = jni::kVersion1_1;
    context.getDefaultJavaVMInitArgs(&arguments);
    return arguments.javaStackSize > 0 ? static_cast<std::uint32_t>(arguments.javaStackSize) : 0;
}
