#include "platform/event.h"

#include <gtest/gtest.h>

#include "platform/thread.h"

namespace {

std::uint32_t signalFromAnotherThread(void* event)
{
    return platform::signalEvent(*static_cast<platform::EventHandle*>(event)) ? 1 : 0;
}

TEST(Event, StartsUnsignalledAndStaysSignalledOnceRaised)
{
    platform::EventHandle event = platform::createEvent("tarn-test-event");
    ASSERT_TRUE(event);
    EXPECT_FALSE(platform::waitForEvent(event, 20));

    platform::ThreadHandle thread = platform::startThread(signalFromAnotherThread, &event, 0);
    ASSERT_TRUE(thread);
    EXPECT_TRUE(platform::waitForEvent(event, platform::kWaitWithoutLimit));
    std::uint32_t signalled = 0;
    ASSERT_TRUE(platform::waitForThread(thread, signalled));
    EXPECT_EQ(signalled, 1u);
    // Manual reset: every later wait passes at once.
    EXPECT_TRUE(platform::waitForEvent(event, 0));
    EXPECT_TRUE(platform::waitForEvent(event, platform::kWaitWithoutLimit));
}

}  // namespace
