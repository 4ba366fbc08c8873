#include "platform/named_mutex.h"

#include <gtest/gtest.h>

#include "platform/event.h"
#include "platform/thread.h"

namespace {

std::string mutexName(const char* what)
{
    return std::string("tarn-test-mutex-") + what + "-" + std::to_string(platform::currentProcessId());
}

struct Contender {
    std::string name;
    platform::EventHandle holding = platform::createEvent("");
    platform::EventHandle letGo = platform::createEvent("");
    bool releaseBeforeEnd = true;
};

// Takes the lock through a handle of its own, holds it until told, then
// either releases it or ends holding it (its handle closed on the way out).
std::uint32_t holdLock(void* parameter)
{
    auto& contender = *static_cast<Contender*>(parameter);
    platform::NamedMutexHandle mutex = platform::openNamedMutex(contender.name);
    platform::ProcessHandle self = platform::openProcessForQuery(platform::currentProcessId());
    if (!mutex || platform::acquireNamedMutex(mutex, self) != platform::MutexWait::acquired) {
        return 1;
    }
    platform::signalEvent(contender.holding);
    if (!platform::waitForEvent(contender.letGo, platform::kWaitWithoutLimit)) {
        return 1;
    }
    if (contender.releaseBeforeEnd) {
        platform::releaseNamedMutex(mutex);
    }
    return 0;
}

struct Acquisition {
    std::string name;
    platform::MutexWait result = platform::MutexWait::failed;
};

std::uint32_t acquire(void* parameter)
{
    auto& acquisition = *static_cast<Acquisition*>(parameter);
    platform::NamedMutexHandle mutex = platform::openNamedMutex(acquisition.name);
    platform::ProcessHandle self = platform::openProcessForQuery(platform::currentProcessId());
    acquisition.result = platform::acquireNamedMutex(mutex, self);
    if (acquisition.result == platform::MutexWait::acquired) {
        platform::releaseNamedMutex(mutex);
    }
    return 0;
}

TEST(NamedMutex, AWaiterGetsTheLockWhenItsHolderLetsGoOrEndsHoldingIt)
{
    for (bool releaseBeforeEnd : {true, false}) {
        SCOPED_TRACE(releaseBeforeEnd ? "released" : "holder ended");
        Contender holder;
        holder.name = mutexName(releaseBeforeEnd ? "released" : "abandoned");
        holder.releaseBeforeEnd = releaseBeforeEnd;
        platform::ThreadHandle holding = platform::startThread(holdLock, &holder, 0);
        ASSERT_TRUE(holding);
        ASSERT_TRUE(platform::waitForEvent(holder.holding, platform::kWaitWithoutLimit));

        Acquisition waiter{holder.name};
        platform::ThreadHandle waiting = platform::startThread(acquire, &waiter, 0);
        ASSERT_TRUE(waiting);
        std::uint32_t code = 0;
        EXPECT_FALSE(platform::waitForThread(waiting, code, 100)) << "acquired while held";

        platform::signalEvent(holder.letGo);
        ASSERT_TRUE(platform::waitForThread(holding, code));
        EXPECT_EQ(code, 0u);
        ASSERT_TRUE(platform::waitForThread(waiting, code));
        EXPECT_EQ(waiter.result, platform::MutexWait::acquired);
    }
}

}  // namespace
