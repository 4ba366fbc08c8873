#include "platform/shared_memory.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/process.h"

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

    Holder second(name);
    ASSERT_NE(second.view, nullptr);
    EXPECT_FALSE(second.created);
    EXPECT_EQ(0, std::memcmp(second.view + kSize - 4, "tail", 4));
    second.view[0] = 'x';
    EXPECT_EQ(first.view[0], 'x');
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
