#include "platform/named_mutex.h"

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

void NamedMutexHandleTraits::close(Handle handle) noexcept
{
    win32::closeHandleKeepingLastError(handle);
}

NamedMutexHandle openNamedMutex(const std::string& name)
{
    return NamedMutexHandle(CreateMutexW(nullptr, FALSE, win32::wideText(name).c_str()));
}

MutexWait acquireNamedMutex(const NamedMutexHandle& mutex, const ProcessHandle& process)
{
    HANDLE handles[] = {mutex.get(), process.get()};
    switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED_0:
        return MutexWait::acquired;
    case WAIT_OBJECT_0 + 1:
        return MutexWait::processEnded;
    default:
        return MutexWait::failed;
    }
}

void releaseNamedMutex(const NamedMutexHandle& mutex)
{
    ReleaseMutex(mutex.get());
}

}  // namespace platform
