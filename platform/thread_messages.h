// Messages posted to a thread of another process of the same user: the
// request and the reply of a single-instance hand-off, and the quit message
// that ends a receiving thread's loop.
//
// Windows: the threads' own message queues (PostThreadMessage, GetMessage),
// and window messages registered by name. The host: each receiving thread
// has a datagram endpoint in the user's private runtime folder, named by its
// thread id, and a registered message number is derived from its name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/process.h"

namespace platform {

struct ThreadMessage {
    std::uint32_t number = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

// The system-wide id of the calling thread.
[[nodiscard]] std::uint32_t currentThreadId();

// A message number that every process of the user gets for the same name,
// and that no ordinary message uses; 0 on failure.
[[nodiscard]] std::uint32_t registerMessage(const std::string& name);

// Makes the calling thread able to receive: posts to it succeed from then
// on. Receiving does it too; a thread calls this before it makes its id
// known, so that no sender meets it unready.
bool createMessageQueue();

// Posts a message to thread `threadId`; false when that thread cannot
// receive (gone, never ready, or not the user's).
[[nodiscard]] bool postThreadMessage(std::uint32_t threadId, std::uint32_t number, std::uint32_t first,
                                     std::uint32_t second);

// Posts the quit message to thread `threadId`.
bool postQuitMessage(std::uint32_t threadId);

// Waits without a time limit for the calling thread's next message. False
// on the quit message, and when waiting fails.
[[nodiscard]] bool waitForThreadMessage(ThreadMessage& message);

// Takes the calling thread's next message when one is there; false at once
// otherwise.
[[nodiscard]] bool takeThreadMessage(ThreadMessage& message);

enum class MessageWait { message, processEnded, failed };

// Waits without a time limit until a message is there for the calling
// thread (it stays queued) or `process` has ended.
[[nodiscard]] MessageWait waitForMessageOrProcessEnd(const ProcessHandle& process);

}  // namespace platform
