#include "platform/thread_messages.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/portable/name_hash.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/process_descriptor.h"
#include "platform/posix/user_runtime_folder.h"

namespace platform {

namespace {

// The number Windows gives its quit message.
constexpr std::uint32_t kQuitMessage = 0x0012;
// Registered numbers lie where Windows puts them, above every fixed message.
constexpr std::uint32_t kFirstRegistered = 0xC000;
constexpr std::uint32_t kRegisteredCount = 0x4000;

struct WireMessage {
    std::uint32_t number;
    std::uint32_t first;
    std::uint32_t second;
};

bool endpointAddress(std::uint32_t threadId, sockaddr_un& address)
{
    const std::string& folder = posix::userRuntimeFolder();
    if (folder.empty()) {
        return false;
    }
    const std::string path = folder + "/thread-" + std::to_string(threadId);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    path.copy(address.sun_path, path.size());
    return true;
}

// The calling thread's queue: a datagram socket bound under its thread id,
// removed when the thread ends.
struct Endpoint {
    posix::FileDescriptor socket;
    sockaddr_un address{};

    ~Endpoint()
    {
        if (socket) {
            unlink(address.sun_path);
        }
    }

    bool open()
    {
        if (socket) {
            return true;
        }
        if (!endpointAddress(currentThreadId(), address)) {
            return false;
        }
        posix::FileDescriptor created(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (!created) {
            return false;
        }
        // A thread of the same id that ended without cleaning up left its file.
        unlink(address.sun_path);
        if (bind(created.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            return false;
        }
        socket = std::move(created);
        return true;
    }
};

thread_local Endpoint endpoint;

bool receive(ThreadMessage& message, int flags)
{
    if (!endpoint.open()) {
        return false;
    }
    for (;;) {
        WireMessage wire;
        ssize_t received = recv(endpoint.socket.get(), &wire, sizeof wire, flags);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received != static_cast<ssize_t>(sizeof wire)) {
            // Nothing there, or a datagram that no poster of ours sends.
            if (received < 0) {
                return false;
            }
            continue;
        }
        message.number = wire.number;
        message.first = wire.first;
        message.second = wire.second;
        return true;
    }
}

}  // namespace

std::uint32_t currentThreadId()
{
    return static_cast<std::uint32_t>(syscall(SYS_gettid));
}

std::uint32_t registerMessage(const std::string& name)
{
    return kFirstRegistered + static_cast<std::uint32_t>(portable::nameHash(name) % kRegisteredCount);
}

bool createMessageQueue()
{
    return endpoint.open();
}

bool postThreadMessage(std::uint32_t threadId, std::uint32_t number, std::uint32_t first, std::uint32_t second)
{
    sockaddr_un address;
    if (!endpointAddress(threadId, address)) {
        return false;
    }
    posix::FileDescriptor sender(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!sender) {
        return false;
    }
    const WireMessage wire{number, first, second};
    ssize_t sent;
    do {
        sent = sendto(sender.get(), &wire, sizeof wire, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(sizeof wire);
}

bool postQuitMessage(std::uint32_t threadId)
{
    return postThreadMessage(threadId, kQuitMessage, 0, 0);
}

bool waitForThreadMessage(ThreadMessage& message)
{
    return receive(message, 0) && message.number != kQuitMessage;
}

bool takeThreadMessage(ThreadMessage& message)
{
    return receive(message, MSG_DONTWAIT);
}

MessageWait waitForMessageOrProcessEnd(const ProcessHandle& process)
{
    if (!endpoint.open()) {
        return MessageWait::failed;
    }
    // A message that came before the end is still read first.
    switch (posix::pollUntilReadyOrEnded(endpoint.socket.get(), process, -1)) {
    case posix::ProcessPoll::ready:
        return MessageWait::message;
    case posix::ProcessPoll::processEnded:
        return MessageWait::processEnded;
    default:
        return MessageWait::failed;
    }
}

}  // namespace platform
