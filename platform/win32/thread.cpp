#include "platform/thread.h"

#include <new>

#include "platform/win32/close_handle.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

struct ThreadStart {
    ThreadBody body;
    void* parameter;
};

DWORD WINAPI threadEntry(LPVOID parameter)
{
    ThreadStart start = *static_cast<ThreadStart*>(parameter);
    delete static_cast<ThreadStart*>(parameter);
    return start.body(start.parameter);
}

}  // namespace

void ThreadHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

ThreadHandle startThread(ThreadBody body, void* parameter, std::uint32_t stackSize)
{
    auto* start = new (std::nothrow) ThreadStart{body, parameter};
    if (start == nullptr) {
        return ThreadHandle();
    }
    // The size is the stack's reservation: pages are committed as the
    // thread reaches them. Committed whole, a large stack could fail the
    // thread where only its address space is needed.
    HANDLE thread = CreateThread(nullptr, stackSize, threadEntry, start, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) {
        DWORD error = GetLastError();
        delete start;
        SetLastError(error);
        return ThreadHandle();
    }
    return ThreadHandle(thread);
}

bool waitForThread(const ThreadHandle& thread, std::uint32_t& exitCode, std::uint32_t timeoutMilliseconds)
{
    if (WaitForSingleObject(thread.get(), timeoutMilliseconds) != WAIT_OBJECT_0) {
        return false;
    }
    DWORD code = 0;
    if (!GetExitCodeThread(thread.get(), &code)) {
        return false;
    }
    exitCode = code;
    return true;
}

void sleepFor(std::uint32_t milliseconds)
{
    Sleep(milliseconds);
}

}  // namespace platform
