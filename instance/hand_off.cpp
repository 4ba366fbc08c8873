#include "instance/hand_off.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/launcher_context.h"
#include "instance/hand_off_protocol.h"
#include "instance/instance_block.h"
#include "platform/event.h"
#include "platform/process.h"
#include "platform/shared_memory.h"
#include "platform/thread.h"
#include "platform/thread_messages.h"
#include "vmhost/attached_call.h"
#include "vmhost/java_strings.h"
#include "vmhost/jni_calls.h"

namespace {

constexpr const char* kSecondaryMain = "secondaryMain";
constexpr const char* kVoidForm = "([Ljava/lang/String;)V";
constexpr const char* kIntForm = "([Ljava/lang/String;)I";

// Lets go of the workers that have ended, so that a long-lived primary does
// not gather one handle per second start.
void forgetEndedWorkers(std::vector<platform::ThreadHandle>& workers)
{
    std::vector<platform::ThreadHandle> running;
    for (platform::ThreadHandle& worker : workers) {
        std::uint32_t exitCode = 0;
        if (!platform::waitForThread(worker, exitCode, 0)) {
            running.push_back(std::move(worker));
        }
    }
    workers.swap(running);
}

void reply(const InstanceBlock& block, std::uint32_t requesterThreadId, std::int32_t result)
{
    // Not reported: the second start then ends with the primary's exit code.
    static_cast<void>(
        platform::postThreadMessage(requesterThreadId, block.handOffMessage, static_cast<std::uint32_t>(result), 0));
}

void reply(const HandOffRequest& request, std::int32_t result)
{
    reply(*request.context->instanceBlock, request.requesterThreadId, result);
}

// On the attached worker: finds the method and calls it; replies as the form
// says. Any exception left pending is described by the caller.
void callSecondaryMain(jni::JNIEnv* env, const HandOffRequest& request)
{
    const jni::NativeInterface* table = env->functions;
    jni::jclass mainClass = findJavaClass(env, request.context->mainClass);
    if (mainClass == nullptr) {
        return;
    }
    jni::jmethodID method = table->GetStaticMethodID(env, mainClass, kSecondaryMain, kVoidForm);
    const bool voidForm = method != nullptr;
    if (!voidForm) {
        // The failed lookup raised NoSuchMethodError; the int form may exist.
        table->ExceptionClear(env);
        method = table->GetStaticMethodID(env, mainClass, kSecondaryMain, kIntForm);
        if (method == nullptr) {
            return;
        }
    }
    jni::jobjectArray arguments = newStringArray(env, request.arguments);
    if (arguments == nullptr) {
        return;
    }
    if (voidForm) {
        // The second start is released before the method runs.
        reply(request, 0);
        jni::callStaticVoidMethod(env, mainClass, method, arguments);
    } else {
        reply(request, jni::callStaticIntMethod(env, mainClass, method, arguments));
    }
}

// Takes the calling thread's queued messages up to the primary's reply.
bool takeReply(const InstanceBlock& block, int& result)
{
    platform::ThreadMessage message;
    while (platform::takeThreadMessage(message)) {
        if (message.number == block.handOffMessage && message.second != kArgumentsTaken) {
            result = static_cast<int>(message.first);
            return true;
        }
    }
    return false;
}

}  // namespace

std::uint32_t listenerLoop(void* parameter)
{
    auto& context = *static_cast<LauncherContext*>(parameter);
    InstanceBlock& block = *context.instanceBlock;
    std::atomic<bool> vmGone{false};
    std::vector<platform::ThreadHandle> workers;
    // Second starts post to the id in the block: it is made known only once
    // this thread can receive, so that no post meets it unready.
    platform::createMessageQueue();
    publishListenerThreadId(block, platform::currentThreadId());
    platform::ThreadMessage message;
    while (platform::waitForThreadMessage(message)) {
        if (message.number != block.handOffMessage || message.second == kArgumentsTaken) {
            continue;
        }
        auto request = std::unique_ptr<HandOffRequest>(
            new (std::nothrow) HandOffRequest{message.first, &context, readArguments(block.argumentArea), &vmGone});
        // The arguments are ours now: the requester may let the next one in.
        // One that cannot be told has gone, and waits for nothing.
        static_cast<void>(platform::postThreadMessage(message.first, block.handOffMessage, 0, kArgumentsTaken));
        forgetEndedWorkers(workers);
        platform::ThreadHandle worker;
        if (request != nullptr) {
            worker = platform::startThread(handOffWorker, request.get(), 0);
        }
        if (!worker) {
            // Acknowledged, so the requester waits for an answer: a primary
            // that cannot serve it (its address space or memory used up)
            // says so rather than leave it waiting for the primary's end.
            reply(block, message.first, -1);
            continue;
        }
        request.release();
        workers.push_back(std::move(worker));
    }
    // The quit message comes once the VM is destroyed. Workers of a primary
    // that never reached main still wait for it: the started event wakes
    // them to find the VM gone.
    vmGone = true;
    if (context.startedEvent) {
        platform::signalEvent(context.startedEvent);
    }
    // Without a limit a wait ends only when the worker does, or fails, and
    // a failed one leaves nothing else to do.
    for (const platform::ThreadHandle& worker : workers) {
        std::uint32_t exitCode = 0;
        static_cast<void>(platform::waitForThread(worker, exitCode));
    }
    return 0;
}

std::uint32_t handOffWorker(void* parameter)
{
    std::unique_ptr<HandOffRequest> request(static_cast<HandOffRequest*>(parameter));
    LauncherContext& context = *request->context;
    // No secondaryMain before main has been entered; without the event there
    // is no telling whether the VM exists, so no call is made.
    if (!context.startedEvent || !platform::waitForEvent(context.startedEvent, platform::kWaitWithoutLimit)) {
        return 0;
    }
    if (*request->vmGone || context.javaVM == nullptr) {
        return 0;
    }
    // A VM whose destruction began after the check refuses the thread: no
    // reply then.
    runAttached(
        context.javaVM,
        [](jni::JNIEnv* env, void* data) { callSecondaryMain(env, *static_cast<const HandOffRequest*>(data)); },
        request.get());
    return 0;
}

int waitForReply(LauncherContext& context)
{
    const InstanceBlock& block = *context.instanceBlock;
    // The handle of the hand-over, when it got one.
    if (!context.primaryProcess) {
        context.primaryProcess = platform::openProcessForQuery(block.primaryProcessId);
    }
    const platform::ProcessHandle& primary = context.primaryProcess;
    if (!primary) {
        return 0;
    }
    for (;;) {
        int result = 0;
        if (takeReply(block, result)) {
            return result;
        }
        std::uint32_t exitCode = 0;
        if (!platform::processExitCode(primary, exitCode)) {
            return -1;
        }
        if (exitCode != platform::kStillActive) {
            // A reply that came just before the end still counts.
            return takeReply(block, result) ? result : static_cast<int>(exitCode);
        }
        // Woken by the reply or by the primary's end, not by a clock.
        if (platform::waitForMessageOrProcessEnd(primary) == platform::MessageWait::failed) {
            return -1;
        }
    }
}

void releaseInstanceBlock(LauncherContext& context)
{
    if (context.instanceBlock != nullptr) {
        platform::unmapBlockView(context.instanceBlock, sizeof(InstanceBlock));
        context.instanceBlock = nullptr;
    }
    // A primary lets go of its hold here, so the next start takes the block.
    context.instanceMapping.reset();
}

void stopListener(LauncherContext& context)
{
    if (!context.singleInstance) {
        return;
    }
    if (context.isFirstInstance && context.listenerThread) {
        // Posted again until it takes: the listener may not have made its
        // queue yet.
        std::uint32_t exitCode = 0;
        do {
            platform::postQuitMessage(listenerThreadIdOf(*context.instanceBlock));
        } while (!platform::waitForThread(context.listenerThread, exitCode, 1));
        context.listenerThread.reset();
        // No worker waits on it any more. Closed before the block goes, so
        // that the next primary, which may start once the block is gone,
        // makes its own and never finds this one raised.
        context.startedEvent.reset();
        // The block may outlive this process: a start that opens it before
        // the next primary has cleared it must not take this listener for a
        // live one.
        publishListenerThreadId(*context.instanceBlock, 0);
    }
    releaseInstanceBlock(context);
}
