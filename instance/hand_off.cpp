#include "instance/hand_off.h"

#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "instance/hand_off_protocol.h"
#include "instance/instance_block.h"
#include "launch/launcher_context.h"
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

// Keeps an event open until the process ends. The holder is reached from a
// function static and never destroyed: a leak checker sees the event held,
// and no static destruction closes it under a thread that waits on it.
void keepOpenUntilExit(platform::EventHandle event)
{
    struct Kept {
        std::mutex lock;
        std::vector<platform::EventHandle> events;
    };
    static Kept* const kept = new Kept;
    std::lock_guard<std::mutex> hold(kept->lock);
    kept->events.push_back(std::move(event));
}

void reply(const HandOffRequest& request, std::int32_t result)
{
    const InstanceBlock& block = *request.context->instanceBlock;
    // Not reported: the second start then ends with the primary's exit code.
    platform::postThreadMessage(request.requesterThreadId, block.handOffMessage, static_cast<std::uint32_t>(result), 0);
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
    // Second starts post to the id in the block: it is made known only once
    // this thread can receive, so that no post meets it unready.
    platform::createMessageQueue();
    block.listenerThreadId = platform::currentThreadId();
    platform::ThreadMessage message;
    while (platform::waitForThreadMessage(message)) {
        if (message.number != block.handOffMessage || message.second == kArgumentsTaken) {
            continue;
        }
        auto request = std::unique_ptr<HandOffRequest>(
            new (std::nothrow) HandOffRequest{message.first, &context, readArguments(block.argumentArea)});
        // The arguments are ours now: the requester may let the next one in.
        platform::postThreadMessage(message.first, block.handOffMessage, 0, kArgumentsTaken);
        if (request == nullptr) {
            continue;
        }
        // Never waited for: a worker ends on its own.
        platform::ThreadHandle worker = platform::startThread(handOffWorker, request.get(), 0);
        if (worker) {
            request.release();
        }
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
    // A VM that has been destroyed refuses the thread: no reply then.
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
            platform::postQuitMessage(context.instanceBlock->listenerThreadId);
        } while (!platform::waitForThread(context.listenerThread, exitCode, 1));
        context.listenerThread.reset();
        // Workers of a primary that never reached main wait on the started
        // event until the process ends: it must outlive the teardown, as
        // closing an object that a thread waits on is undefined (the host's
        // stand-in even blocks in its destruction).
        keepOpenUntilExit(std::move(context.startedEvent));
    }
    if (context.instanceBlock != nullptr) {
        platform::unmapBlockView(context.instanceBlock, sizeof(InstanceBlock));
        context.instanceBlock = nullptr;
    }
    context.instanceMapping.reset();
}
