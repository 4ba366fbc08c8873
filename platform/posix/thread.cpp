#include "platform/thread.h"

#include <cerrno>
#include <cstdint>
#include <limits.h>
#include <new>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace {

// What a thread handle points at: the thread and, once it has been joined,
// its result, which a second wait gives again as Windows does.
struct ThreadObject {
    pthread_t thread{};
    bool joined = false;
    std::uint32_t exitCode = 0;
};

// What the new thread needs, apart from the handle's object: the handle may
// be closed while the thread still runs.
struct ThreadStart {
    ThreadBody body;
    void* parameter;
};

void* threadEntry(void* parameter)
{
    ThreadStart start = *static_cast<ThreadStart*>(parameter);
    delete static_cast<ThreadStart*>(parameter);
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(start.body(start.parameter)));
}

// pthreads refuses sizes below its minimum or not in whole pages, where
// Windows takes any size and rounds it up itself.
std::size_t acceptedStackSize(std::uint32_t requested)
{
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t size = (static_cast<std::size_t>(requested) + page - 1) / page * page;
    const auto minimum = static_cast<std::size_t>(PTHREAD_STACK_MIN);
    return size < minimum ? minimum : size;
}

}  // namespace

void ThreadHandleTraits::close(Handle handle) noexcept
{
    int saved = errno;
    auto* thread = static_cast<ThreadObject*>(handle);
    if (!thread->joined) {
        pthread_detach(thread->thread);
    }
    delete thread;
    errno = saved;
}

ThreadHandle startThread(ThreadBody body, void* parameter, std::uint32_t stackSize)
{
    auto* object = new (std::nothrow) ThreadObject;
    auto* start = new (std::nothrow) ThreadStart{body, parameter};
    if (object == nullptr || start == nullptr) {
        delete object;
        delete start;
        return ThreadHandle();
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int error = stackSize == 0 ? 0 : pthread_attr_setstacksize(&attributes, acceptedStackSize(stackSize));
    if (error == 0) {
        error = pthread_create(&object->thread, &attributes, threadEntry, start);
    }
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete object;
        delete start;
        // pthreads gives its error back instead of setting errno, where
        // callers read the last error.
        errno = error;
        return ThreadHandle();
    }
    return ThreadHandle(object);
}

// A thread joined once keeps its result for later waits, as a Windows
// thread handle does.
bool waitForThread(const ThreadHandle& handle, std::uint32_t& exitCode, std::uint32_t timeoutMilliseconds)
{
    ThreadObject& thread = *static_cast<ThreadObject*>(handle.get());
    if (!thread.joined) {
        void* result = nullptr;
        int error;
        if (timeoutMilliseconds == kWaitWithoutLimit) {
            error = pthread_join(thread.thread, &result);
        } else {
            timespec deadline;
            clock_gettime(CLOCK_REALTIME, &deadline);
            deadline.tv_sec += timeoutMilliseconds / 1000;
            deadline.tv_nsec += static_cast<long>(timeoutMilliseconds % 1000) * 1000000L;
            if (deadline.tv_nsec >= 1000000000L) {
                deadline.tv_sec += 1;
                deadline.tv_nsec -= 1000000000L;
            }
            error = pthread_timedjoin_np(thread.thread, &result, &deadline);
        }
        if (error != 0) {
            return false;
        }
        thread.joined = true;
        thread.exitCode = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(result));
    }
    exitCode = thread.exitCode;
    return true;
}

void sleepFor(std::uint32_t milliseconds)
{
    timespec remaining{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal cuts the sleep short; the rest is slept.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
