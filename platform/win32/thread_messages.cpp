#include "platform/thread_messages.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

void copyMessage(const MSG& from, ThreadMessage& to)
{
    to.number = from.message;
    to.first = static_cast<std::uint32_t>(from.wParam);
    to.second = static_cast<std::uint32_t>(from.lParam);
}

}  // namespace

std::uint32_t currentThreadId()
{
    return GetCurrentThreadId();
}

std::uint32_t registerMessage(const std::string& name)
{
    return RegisterWindowMessageW(win32::wideText(name).c_str());
}

bool createMessageQueue()
{
    // The system gives a thread its queue at its first call that reads one.
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    return true;
}

bool postThreadMessage(std::uint32_t threadId, std::uint32_t number, std::uint32_t first, std::uint32_t second)
{
    return PostThreadMessageW(threadId, number, first, static_cast<LPARAM>(second)) != 0;
}

bool postQuitMessage(std::uint32_t threadId)
{
    return PostThreadMessageW(threadId, WM_QUIT, 0, 0) != 0;
}

bool waitForThreadMessage(ThreadMessage& message)
{
    MSG received;
    if (GetMessageW(&received, nullptr, 0, 0) <= 0) {
        return false;
    }
    copyMessage(received, message);
    return true;
}

bool takeThreadMessage(ThreadMessage& message)
{
    MSG received;
    if (!PeekMessageW(&received, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    copyMessage(received, message);
    return true;
}

MessageWait waitForMessageOrProcessEnd(const ProcessHandle& process)
{
    HANDLE handle = process.get();
    // QS_POSTMESSAGE: a posted message that is already queued wakes it too,
    // as MWMO_INPUTAVAILABLE asks.
    switch (MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_POSTMESSAGE, MWMO_INPUTAVAILABLE)) {
    case WAIT_OBJECT_0:
        return MessageWait::processEnded;
    case WAIT_OBJECT_0 + 1:
        return MessageWait::message;
    default:
        return MessageWait::failed;
    }
}

}  // namespace platform
