#include <gtest/gtest.h>

#include <cstdint>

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
                               CloseCase{"file mapping", closeNotAHandle<platform::FileMappingHandle>},
                               CloseCase{"open file", closeNotAHandle<platform::FileHandle>}}) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        c.close();
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << c.kind;
    }
}

}  // namespace
