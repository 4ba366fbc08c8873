#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <windows.h>

#include "platform/event.h"
#include "platform/files.h"
#include "platform/shared_memory.h"
#include "platform/thread.h"

namespace {

// A value past any handle table, so that closing it fails and the system
// sets ERROR_INVALID_HANDLE: the code a caller still has to show must
// survive that.
void* const kNotAHandle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x7FFFFFF0));

template <typename Handle>
void closeNotAHandle()
{
    Handle handle(reinterpret_cast<typename Handle::Handle>(kNotAHandle));
}

struct CloseCase {
    const char* kind;
    void (*close)();
};

TEST(HandleClose, AFailedCloseKeepsTheLastError)
{
    for (const CloseCase& c : {CloseCase{"thread", closeNotAHandle<platform::ThreadHandle>},
                               CloseCase{"event", closeNotAHandle<platform::EventHandle>},
                               CloseCase{"open file", closeNotAHandle<platform::FileHandle>}}) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        c.close();
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << c.kind;
    }
}

// A named block is more than one system handle: its hold, a mutex, is let
// go of first, and that fails when the hold was another thread's.
TEST(HandleClose, ClosingABlockHeldByAnotherThreadKeepsTheLastError)
{
    struct Opening {
        platform::FileMappingHandle mapping;
        bool held = false;
    } opening;
    platform::ThreadHandle thread = platform::startThread(
        [](void* parameter) -> std::uint32_t {
            auto& opened = *static_cast<Opening*>(parameter);
            const std::string name = "tarn-test-close-" + std::to_string(GetCurrentProcessId());
            return platform::openNamedBlock(name, 16, opened.mapping, opened.held) ? 0 : 1;
        },
        &opening, 0);
    ASSERT_TRUE(thread);
    std::uint32_t exitCode = 1;
    ASSERT_TRUE(platform::waitForThread(thread, exitCode));
    ASSERT_EQ(exitCode, 0u);
    ASSERT_TRUE(opening.held);
    SetLastError(ERROR_FILE_NOT_FOUND);
    opening.mapping.reset();
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
