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

void becomePrimary(LauncherContext& context)
{
    createStartedEvent(context);
    InstanceBlock& block = *context.instanceBlock;
    block.handOffMessage = platform::registerMessage(instanceName(context));
    if (block.handOffMessage == 0) {
        leaveSingleInstanceMode(context);
        return;
    }
    block.primaryProcessId = platform::currentProcessId();
    // Second starts that wait for this process read its exit code when it
    // has gone.
    platform::keepExitCodeForOthers();
    // The listener makes its id known itself, once it can receive.
    context.listenerThread = platform::startThread(listenerLoop, &context, 0);
    if (!context.listenerThread) {
        leaveSingleInstanceMode(context);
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
// than giving up. A primary sets the block up at once; the limit only ends
// the wait for one that died, or could not start its listener, meanwhile.
constexpr std::uint32_t kListenerWaitLimit = 10000;
constexpr std::uint32_t kListenerPollInterval = 2;

bool waitForListener(const InstanceBlock& block)
{
    for (std::uint32_t waited = 0; listenerThreadIdOf(block) == 0; waited += kListenerPollInterval) {
        if (waited >= kListenerWaitLimit) {
            return false;
        }
        platform::sleepFor(kListenerPollInterval);
    }
    return true;
}

// One request at a time in the block: the lock is held from writing the
// arguments until the primary has copied them. A second start whose primary
// ends meanwhile posts nothing; its wait for the reply then ends with the
// primary's exit code.
bool handToPrimary(LauncherContext& context)
{
    InstanceBlock& block = *context.instanceBlock;
    if (!waitForListener(block)) {
        return false;
    }
    // Receiving the acknowledgement needs a queue before the request goes.
    platform::createMessageQueue();
    context.primaryProcess = platform::openProcessForQuery(block.primaryProcessId);
    const platform::ProcessHandle& primary = context.primaryProcess;
    platform::NamedMutexHandle mutex = platform::openNamedMutex(handOffMutexName(instanceName(context)));
    if (!primary || !mutex) {
        // Nothing to wait on: the header is incomplete or the primary gone,
        // and the request, if it can be posted at all, goes unguarded.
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
    const bool posted = postRequest(context);
    if (posted) {
        waitForArgumentsTaken(block, primary);
    }
    platform::releaseNamedMutex(mutex);
    return posted;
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
    bool created = false;
    if (!platform::openNamedBlock(instanceName(context), sizeof(InstanceBlock), context.instanceMapping, created)) {
        leaveSingleInstanceMode(context);
        return true;
    }
    context.isFirstInstance = created;
    context.instanceBlock =
        static_cast<InstanceBlock*>(platform::mapBlockView(context.instanceMapping, sizeof(InstanceBlock)));
    if (context.instanceBlock == nullptr) {
        leaveSingleInstanceMode(context);
        return true;
    }
    if (context.isFirstInstance) {
        becomePrimary(context);
        return true;
    }
    return handToPrimary(context);
}
