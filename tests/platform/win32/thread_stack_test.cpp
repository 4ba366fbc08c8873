#include <gtest/gtest.h>

#include <cstdint>

#include <windows.h>

#include "platform/thread.h"

namespace {

constexpr std::uint32_t kReservedStackBytes = 64u * 1024 * 1024;

// The state (MEM_COMMIT, MEM_RESERVE) of the page halfway down the calling
// thread's stack, far below anything the thread has used.
std::uint32_t stateHalfwayDownTheStack(void*)
{
    int local = 0;
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(&local, &region, sizeof region) == 0) {
        return 0;
    }
    const char* halfway = static_cast<const char*>(region.AllocationBase) + kReservedStackBytes / 2;
    MEMORY_BASIC_INFORMATION page;
    if (VirtualQuery(halfway, &page, sizeof page) == 0 || page.AllocationBase != region.AllocationBase) {
        return 0;
    }
    return page.State;
}

// A thread's stack is address space until the thread reaches it: a large
// stack costs no memory, and it fails only where the addresses are not
// there. Wine commits every thread's stack whole, so under Wine this fails
// (wine.cmake expects its message).
TEST(ReservedThreadStack, IsCommittedOnlyAsTheThreadUsesIt)
{
    platform::ThreadHandle thread = platform::startThread(stateHalfwayDownTheStack, nullptr, kReservedStackBytes);
    ASSERT_TRUE(thread);
    std::uint32_t state = 0;
    ASSERT_TRUE(platform::waitForThread(thread, state));
    EXPECT_EQ(state, static_cast<std::uint32_t>(MEM_RESERVE)) << "the middle of a 64 MiB stack is committed";
}

}  // namespace
