#include "instance/single_instance.h"

#include <algorithm>
#include <cstdint>

#include "base/launcher_context.h"
#include "config/config_names.h"
#include "config/config_source.h"
#include "instance/hand_off.h"
#include "instance/hand_off_protocol.h"
#include "instance/instance_block.h"
#include "platform/file_names.h"
#include "platform/named_mutex.h"
#include "platform/process.h"
#include "platform/shared_memory.h"
#include "platform/thread.h"
#include "platform/thread_messages.h"

namespace {

// Read from the file beside the launcher alone, before the embedded
// configuration is unlocked. Exact values: a service never runs as a single
// instance, and only a lower-case "yes" asks for it.
bool singleInstanceRequested(const ConfigSource& configuration)
{
    const std::string application = ansi(names::application::kSection);
    if (readFileValue(configuration, application, ansi(names::application::kApplicationType)) == "service") {
        return false;
    }
    return readFileValue(configuration, application, ansi(names::application::kSingleInstance)) == "yes";
}

void leaveSingleInstanceMode(LauncherContext& context)
{
    context.singleInstance = false;
}

// A primary that cannot listen runs as an independent start, and lets go
// of the block, so that later starts take it rather than wait for a
// listener that never comes.
void giveUpPrimacy(LauncherContext& context)
{
    context.startedEvent.reset();
    releaseInstanceBlock(context);
    context.isFirstInstance = false;
    leaveSingleInstanceMode(context);
}

void becomePrimary(LauncherContext& context)
{
    context.isFirstInstance = true;
    createStartedEvent(context);
    InstanceBlock& block = *context.instanceBlock;
    block.handOffMessage = platform::registerMessage(instanceName(context));
    if (block.handOffMessage == 0) {
        giveUpPrimacy(context);
        return;
    }
    block.primaryProcessId = platform::currentProcessId();
    // Second starts that wait for this process read its exit code when it
    // has gone.
    platform::keepExitCodeForOthers();
    // The listener makes its id known itself, once it can receive.
    context.listenerThread = platform::startThread(listenerLoop, &context, 0);
    if (!context.listenerThread) {
        giveUpPrimacy(context);
    }
}

// Waits for the primary's acknowledgement that it has copied the arguments;
// false when the primary ended first.
bool waitForArgumentsTaken(const InstanceBlock& block, const platform::ProcessHandle& primary)
{
    for (;;) {
        platform::ThreadMessage message;
        while (platform::takeThreadMessage(message)) {
            if (message.number == block.handOffMessage && message.second == kArgumentsTaken) {
                return true;
            }
        }
        if (platform::waitForMessageOrProcessEnd(primary) != platform::MessageWait::message) {
            return false;
        }
    }
}

bool postRequest(LauncherContext& context)
{
    InstanceBlock& block = *context.instanceBlock;
    if (!writeArguments(context.arguments, block.argumentArea)) {
        return false;
    }
    return platform::postThreadMessage(listenerThreadIdOf(block), block.handOffMessage, platform::currentThreadId(), 0);
}

// The primary makes its listener known last, once everything a request
// needs is in the block. A start that opens the block before then (two
// starts at the same moment, as a double click makes) waits for it rather
// than giving up; one that finds the block's holder gone takes the block
// and becomes the primary itself. The header is believed only while its
// process runs: a primary that was killed left its header behind until the
// next one clears it. The limit ends the wait only for a holder that
// neither listens nor lets go.
constexpr std::uint32_t kListenerWaitLimit = 10000;
constexpr std::uint32_t kListenerPollInterval = 2;

enum class PrimaryWait { listening, tookOver, gaveUp };

PrimaryWait waitForPrimary(LauncherContext& context)
{
    const InstanceBlock& block = *context.instanceBlock;
    for (std::uint32_t waited = 0;; waited += kListenerPollInterval) {
        if (platform::takeNamedBlockIfLetGo(context.instanceMapping, sizeof(InstanceBlock))) {
            return PrimaryWait::tookOver;
        }
        if (listenerThreadIdOf(block) != 0) {
            context.primaryProcess = platform::openProcessForQuery(block.primaryProcessId);
            std::uint32_t exitCode = 0;
            if (context.primaryProcess && platform::processExitCode(context.primaryProcess, exitCode) &&
                exitCode == platform::kStillActive) {
                return PrimaryWait::listening;
            }
            context.primaryProcess.reset();
        }
        if (waited >= kListenerWaitLimit) {
            return PrimaryWait::gaveUp;
        }
        platform::sleepFor(kListenerPollInterval);
    }
}

// Holds the hand-off lock from writing the arguments until the primary has
// copied them, and lets go of it on every way out.
class HandOffLock {
public:
    explicit HandOffLock(const platform::NamedMutexHandle& mutex) : mutex_(mutex) {}
    ~HandOffLock() { platform::releaseNamedMutex(mutex_); }
    HandOffLock(const HandOffLock&) = delete;
    HandOffLock& operator=(const HandOffLock&) = delete;

private:
    const platform::NamedMutexHandle& mutex_;
};

// One request at a time in the block. A second start whose primary ends
// while it waits for the lock posts nothing; its wait for the reply then
// ends with the primary's exit code.
bool handToPrimary(LauncherContext& context)
{
    switch (waitForPrimary(context)) {
    case PrimaryWait::listening:
        break;
    case PrimaryWait::tookOver:
        becomePrimary(context);
        return true;
    case PrimaryWait::gaveUp:
        return false;
    }
    InstanceBlock& block = *context.instanceBlock;
    // Receiving the acknowledgement needs a queue before the request goes.
    platform::createMessageQueue();
    const platform::ProcessHandle& primary = context.primaryProcess;
    platform::NamedMutexHandle mutex = platform::openNamedMutex(handOffMutexName(instanceName(context)));
    if (!mutex) {
        // Nothing to take turns by: the request, if it can be posted at
        // all, goes unguarded.
        return postRequest(context);
    }
    switch (platform::acquireNamedMutex(mutex, primary)) {
    case platform::MutexWait::acquired:
        break;
    case platform::MutexWait::processEnded:
        return true;
    case platform::MutexWait::failed:
        return false;
    }
    HandOffLock held(mutex);
    if (!postRequest(context)) {
        return false;
    }
    waitForArgumentsTaken(block, primary);
    return true;
}

}  // namespace

std::string instanceName(const LauncherContext& context)
{
    std::string name = context.modulePath;
    // Byte by byte: a double-byte character's trail byte that equals the
    // separator is replaced too, as the name is only ever compared whole.
    std::replace(name.begin(), name.end(), platform::pathSeparator(), '_');
    return name;
}

void createStartedEvent(LauncherContext& context)
{
    context.startedEvent = platform::createEvent(instanceName(context) + "_upr_evt");
}

bool setUpSingleInstance(LauncherContext& context)
{
    if (!singleInstanceRequested(*context.configuration)) {
        return true;
    }
    context.singleInstance = true;
    bool held = false;
    if (!platform::openNamedBlock(instanceName(context), sizeof(InstanceBlock), context.instanceMapping, held)) {
        leaveSingleInstanceMode(context);
        return true;
    }
    context.instanceBlock =
        static_cast<InstanceBlock*>(platform::mapBlockView(context.instanceMapping, sizeof(InstanceBlock)));
    if (context.instanceBlock == nullptr) {
        releaseInstanceBlock(context);
        leaveSingleInstanceMode(context);
        return true;
    }
    if (held) {
        becomePrimary(context);
        return true;
    }
    return handToPrimary(context);
}
