#include "vmhost/vm_creation.h"

#include <memory>
#include <vector>

#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "vmhost/jni_calls.h"
#include "platform/launcher_kind.h"
#include "vmhost/output_redirection.h"
#include "vmhost/vm_option_spelling.h"
#include "vmhost/vm_print_capture.h"

namespace {

void redirectIfNamed(LauncherContext& context, const std::string& name, StandardStream stream)
{
    if (!name.empty() && !redirectStream(context, name, stream)) {
        jni::describePendingException(context.jniEnv);
    }
}

}  // namespace

std::string creationFailureReason(jni::jint result)
{
    switch (result) {
    case -1: return loadMessage(msgReasonUnknown);
    case -2: return loadMessage(msgReasonThreadDetached);
    case -3: return loadMessage(msgReasonVersionError);
    case -4: return loadMessage(msgReasonNotEnoughMemory);
    case -5: return loadMessage(msgReasonAlreadyCreated);
    case -6: return loadMessage(msgReasonInvalidArguments);
    default: return std::string();
    }
}

bool createVm(LauncherContext& context)
{
    // The VM decodes its options with the system's code page: a text that
    // the code page cannot write would reach it changed.
    for (const std::string& option : context.vmOptions) {
        trace([&] { return "VM option " + option; });
    }
    StringList spelt;
    std::string faulty;
    if (!vmOptionsInCodePage(context.vmOptions, spelt, faulty)) {
        printError(formatMessage(msgVmOptionNotInCodePage, faulty));
        return false;
    }
    // The option texts stay in `spelt`; the array lives only for the call.
    std::vector<jni::JavaVMOption> options;
    options.reserve(spelt.size() + 2);
    // The windowless launcher has no console for the VM's own reason of a
    // failed start: it is kept for the launcher's message box. The VM takes
    // its options in order, and reports a faulty one as it reaches it, so
    // the hook comes first.
    std::unique_ptr<VmPrintCapture> capture;
    if (platform::launcherIsWindowless()) {
        capture = std::make_unique<VmPrintCapture>();
        options.push_back(VmPrintCapture::option());
        options.push_back(VmPrintCapture::abortOption());
    }
    for (std::string& option : spelt) {
        options.push_back(jni::JavaVMOption{option.data(), nullptr});
    }
    jni::JavaVMInitArgs arguments{};
    arguments.version = jni::kVersion1_2;
    arguments.nOptions = static_cast<jni::jint>(options.size());
    arguments.options = options.data();
    arguments.ignoreUnrecognized = jni::kFalse;

    // A library may write its pointers before it fails; the teardown must
    // not destroy a VM that was never made.
    jni::JavaVM* vm = nullptr;
    jni::JNIEnv* env = nullptr;
    jni::jint result = context.createJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments);
    if (result != jni::kOk) {
        printError(formatMessage(msgJniException, loadMessage(msgVmCreationFailed), creationFailureReason(result)),
                   capture ? capture->text() : std::string());
        return false;
    }
    context.javaVM = vm;
    context.jniEnv = env;
    redirectIfNamed(context, context.outputFile, StandardStream::output);
    redirectIfNamed(context, context.errorFile, StandardStream::error);
    return true;
}
