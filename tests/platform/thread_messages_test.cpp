#include "platform/thread_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/event.h"
#include "platform/thread.h"

namespace {

TEST(ThreadMessages, ARegisteredNumberIsTheSameForTheSameNameAndAboveTheFixedOnes)
{
    const std::uint32_t first = platform::registerMessage("tarn-test-message-a");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(platform::registerMessage("tarn-test-message-a"), first);
    EXPECT_NE(platform::registerMessage("tarn-test-message-b"), first);
}

struct Receiver {
    platform::EventHandle ready = platform::createEvent("");
    std::uint32_t threadId = 0;
    std::vector<platform::ThreadMessage> received;
};

// Receives until the quit message, keeping what it got.
std::uint32_t receiveUntilQuit(void* parameter)
{
    auto& receiver = *static_cast<Receiver*>(parameter);
    platform::createMessageQueue();
    receiver.threadId = platform::currentThreadId();
    platform::signalEvent(receiver.ready);
    platform::ThreadMessage message;
    while (platform::waitForThreadMessage(message)) {
        receiver.received.push_back(message);
    }
    return 7;
}

TEST(ThreadMessages, ReachTheirThreadInOrderUntilTheQuitMessage)
{
    Receiver receiver;
    platform::ThreadHandle thread = platform::startThread(receiveUntilQuit, &receiver, 0);
    ASSERT_TRUE(thread);
    ASSERT_TRUE(platform::waitForEvent(receiver.ready, platform::kWaitWithoutLimit));
    const std::uint32_t number = platform::registerMessage("tarn-test-message-order");
    ASSERT_TRUE(platform::postThreadMessage(receiver.threadId, number, 1, 0));
    ASSERT_TRUE(platform::postThreadMessage(receiver.threadId, number, 0xFFFFFFFF, 0xFFFFFFFF));
    ASSERT_TRUE(platform::postQuitMessage(receiver.threadId));
    std::uint32_t code = 0;
    ASSERT_TRUE(platform::waitForThread(thread, code));
    EXPECT_EQ(code, 7u);
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[0].number, number);
    EXPECT_EQ(receiver.received[0].first, 1u);
    EXPECT_EQ(receiver.received[0].second, 0u);
    EXPECT_EQ(receiver.received[1].first, 0xFFFFFFFFu);
    EXPECT_EQ(receiver.received[1].second, 0xFFFFFFFFu);
}

std::uint32_t endAtOnce(void*)
{
    platform::createMessageQueue();
    return platform::currentThreadId();
}

TEST(ThreadMessages, APostToAThreadThatIsGoneFails)
{
    platform::ThreadHandle thread = platform::startThread(endAtOnce, nullptr, 0);
    ASSERT_TRUE(thread);
    std::uint32_t goneId = 0;
    ASSERT_TRUE(platform::waitForThread(thread, goneId));
    thread.reset();
    EXPECT_FALSE(platform::postThreadMessage(goneId, platform::registerMessage("tarn-test-gone"), 1, 0));
}

TEST(ThreadMessages, TakingGivesWhatIsQueuedAndNothingWhenEmpty)
{
    platform::createMessageQueue();
    platform::ThreadMessage message;
    while (platform::takeThreadMessage(message)) {
        // What an earlier test of this thread left.
    }
    EXPECT_FALSE(platform::takeThreadMessage(message));
    const std::uint32_t number = platform::registerMessage("tarn-test-message-take");
    ASSERT_TRUE(platform::postThreadMessage(platform::currentThreadId(), number, 5, 6));

    // A queued message ends the wait at once, and stays queued for the taking.
    platform::ProcessHandle self = platform::openProcessForQuery(platform::currentProcessId());
    ASSERT_TRUE(self);
    EXPECT_EQ(platform::waitForMessageOrProcessEnd(self), platform::MessageWait::message);
    ASSERT_TRUE(platform::takeThreadMessage(message));
    EXPECT_EQ(message.number, number);
    EXPECT_EQ(message.first, 5u);
    EXPECT_EQ(message.second, 6u);
    EXPECT_FALSE(platform::takeThreadMessage(message));
}

}  // namespace
