#include "platform/shared_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/process.h"
#include "platform/thread.h"

namespace {

constexpr std::uint32_t kSize = 1052;

// A name no other test run uses at the same time.
std::string blockName(const char* what)
{
    return std::string("tarn-test-block-") + what + "-" + std::to_string(platform::currentProcessId());
}

struct Holder {
    platform::FileMappingHandle mapping;
    bool created = false;
    unsigned char* view = nullptr;

    explicit Holder(const std::string& name)
    {
        if (platform::openNamedBlock(name, kSize, mapping, created)) {
            view = static_cast<unsigned char*>(platform::mapBlockView(mapping, kSize));
        }
    }
    ~Holder()
    {
        if (view != nullptr) {
            platform::unmapBlockView(view, kSize);
        }
    }
};

// Runs `work` on a thread of its own and waits for it: a Windows hold is
// its thread's, and a thread that asks again for a hold it has gets it.
template <typename Work>
void onAnotherThread(Work work)
{
    platform::ThreadHandle thread = platform::startThread(
        [](void* parameter) -> std::uint32_t {
            (*static_cast<Work*>(parameter))();
            return 0;
        },
        &work, 0);
    ASSERT_TRUE(thread);
    std::uint32_t exitCode = 0;
    ASSERT_TRUE(platform::waitForThread(thread, exitCode));
}

TEST(SharedMemory, TheFirstHolderCreatesALaterOneSharesItsBytes)
{
    const std::string name = blockName("share");
    Holder first(name);
    ASSERT_NE(first.view, nullptr);
    EXPECT_TRUE(first.created);
    for (std::uint32_t i = 0; i < kSize; ++i) {
        ASSERT_EQ(first.view[i], 0) << i;
    }
    std::memcpy(first.view + kSize - 4, "tail", 4);

    onAnotherThread([&] {
        Holder second(name);
        ASSERT_NE(second.view, nullptr);
        EXPECT_FALSE(second.created);
        EXPECT_FALSE(platform::takeNamedBlockIfLetGo(second.mapping, kSize));
        EXPECT_EQ(0, std::memcmp(second.view + kSize - 4, "tail", 4));
        second.view[0] = 'x';
    });
    EXPECT_EQ(first.view[0], 'x');
}

TEST(SharedMemory, ABlockWhoseHolderLetGoWhileOthersStillHaveItIsTakenAndZeroed)
{
    // A second start that still has the block open keeps it alive after
    // its primary has gone: the next start must hold it all the same.
    const std::string name = blockName("let-go");
    auto first = std::make_unique<Holder>(name);
    ASSERT_NE(first->view, nullptr);
    std::memset(first->view, 0xAB, kSize);
    std::unique_ptr<Holder> lingering;
    onAnotherThread([&] { lingering = std::make_unique<Holder>(name); });
    ASSERT_NE(lingering->view, nullptr);
    ASSERT_FALSE(lingering->created);
    first.reset();

    onAnotherThread([&] {
        Holder next(name);
        ASSERT_NE(next.view, nullptr);
        EXPECT_TRUE(next.created);
        EXPECT_EQ(next.view[0], 0);
        EXPECT_EQ(next.view[kSize - 1], 0);
    });
    // The one that waited takes it in turn once that one has let go too.
    std::memset(lingering->view, 0xCD, kSize);
    onAnotherThread([&] { EXPECT_TRUE(platform::takeNamedBlockIfLetGo(lingering->mapping, kSize)); });
    EXPECT_EQ(lingering->view[0], 0);
}

TEST(SharedMemory, ABlockThatNoOneHoldsAnyMoreStartsAfreshAndZeroed)
{
    const std::string name = blockName("afresh");
    {
        Holder first(name);
        ASSERT_NE(first.view, nullptr);
        std::memset(first.view, 0xAB, kSize);
    }
    Holder next(name);
    ASSERT_NE(next.view, nullptr);
    EXPECT_TRUE(next.created);
    EXPECT_EQ(next.view[0], 0);
    EXPECT_EQ(next.view[kSize - 1], 0);
}

TEST(SharedMemory, DifferentNamesAreDifferentBlocks)
{
    Holder one(blockName("one"));
    Holder two(blockName("two"));
    ASSERT_NE(one.view, nullptr);
    ASSERT_NE(two.view, nullptr);
    EXPECT_TRUE(one.created);
    EXPECT_TRUE(two.created);
    one.view[0] = 1;
    EXPECT_EQ(two.view[0], 0);
}

}  // namespace
