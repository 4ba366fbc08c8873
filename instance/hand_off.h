// The hand-off between a second start and the primary instance: the
// primary's listener and workers that call the Java program's
// secondaryMain, and the second start's wait for the answer.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/string_list.h"

struct LauncherContext;

// One request, from the listener to the worker that serves it. The
// arguments are copied out of the block when the request arrives, so that
// the next second start may write the block at once.
struct HandOffRequest {
    std::uint32_t requesterThreadId;
    LauncherContext* context;
    StringList arguments;
    // Set by the listener once the primary's VM is gone: the worker then
    // calls nothing and replies nothing.
    const std::atomic<bool>* vmGone;
};

// The primary's listener thread: serves requests until the quit message,
// which comes after the VM is destroyed. Before it ends, it wakes the
// workers that still wait for main and waits for all of its workers, so
// that none of them uses the context after it.
std::uint32_t listenerLoop(void* context);

// One request's worker thread: calls secondaryMain and replies.
std::uint32_t handOffWorker(void* request);

// A second start's wait for the primary's answer; returns its exit code.
int waitForReply(LauncherContext& context);

// The single-instance share of the teardown: ends the listener and releases
// the shared block.
void stopListener(LauncherContext& context);

// Unmaps the block and closes it; a primary lets go of its hold on it.
void releaseInstanceBlock(LauncherContext& context);
