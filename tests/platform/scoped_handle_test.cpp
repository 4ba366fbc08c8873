#include "platform/scoped_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/event.h"
#include "platform/shared_memory.h"
#include "platform/thread.h"

namespace {

// Each kind of object has a handle type of its own: one kind handed where
// another is expected does not compile. The accepted calls show that the
// refused ones fail for their handle, not for a mistyped signature.
template <typename To, typename From>
constexpr bool standsFor = std::is_constructible_v<To, From> || std::is_assignable_v<To&, From> ||
                           std::is_constructible_v<const To&, const From&>;

static_assert(standsFor<platform::ThreadHandle, platform::ThreadHandle>);
static_assert(!standsFor<platform::EventHandle, platform::ThreadHandle>);
static_assert(!standsFor<platform::ThreadHandle, platform::EventHandle>);
static_assert(!standsFor<platform::FileMappingHandle, platform::ThreadHandle>);
static_assert(!standsFor<platform::FileMappingHandle, platform::EventHandle>);
static_assert(!standsFor<platform::EventHandle, platform::FileMappingHandle>);
static_assert(!standsFor<platform::ThreadHandle, platform::FileMappingHandle>);

static_assert(std::is_invocable_v<decltype(&platform::signalEvent), const platform::EventHandle&>);
static_assert(!std::is_invocable_v<decltype(&platform::signalEvent), const platform::ThreadHandle&>);
static_assert(std::is_invocable_v<decltype(&platform::waitForThread), const platform::ThreadHandle&, std::uint32_t&, std::uint32_t>);
static_assert(!std::is_invocable_v<decltype(&platform::waitForThread), const platform::EventHandle&, std::uint32_t&, std::uint32_t>);

std::vector<int> closed;

struct CountingTraits {
    using Handle = int;
    static Handle invalid() noexcept { return -1; }
    static void close(Handle handle) noexcept { closed.push_back(handle); }
};

using Counted = platform::ScopedHandle<CountingTraits>;

TEST(ScopedHandle, ClosesEachHandleExactlyOnce)
{
    closed.clear();
    {
        Counted first(1);
        Counted second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.get(), 1);
        Counted third(3);
        third = std::move(second);  // closes 3, takes 1
        EXPECT_EQ(closed, std::vector<int>{3});
        third.reset(4);  // closes 1
        Counted released(5);
        EXPECT_EQ(released.release(), 5);
        EXPECT_FALSE(released);
    }
    EXPECT_EQ(closed, (std::vector<int>{3, 1, 4}));
}

TEST(ScopedHandle, EmptyHandleClosesNothing)
{
    closed.clear();
    {
        Counted empty;
        EXPECT_FALSE(empty);
        empty.reset();
    }
    EXPECT_TRUE(closed.empty());
}

}  // namespace
