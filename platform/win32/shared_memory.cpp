#include "platform/shared_memory.h"

#include <cstring>
#include <new>

#include "platform/win32/close_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// What a file-mapping handle points at: the mapping, and the mutex whose
// owner holds the block. A mapping lives while anyone has it open, a
// second start still waiting for a primary that died among them, so
// whether it existed says nothing of its holder; the mutex does, as the
// system hands on one whose owner ended.
struct NamedBlock {
    HANDLE mapping = nullptr;
    HANDLE holderMutex = nullptr;
    bool held = false;
};

NamedBlock& blockOf(const FileMappingHandle& mapping)
{
    return *static_cast<NamedBlock*>(mapping.get());
}

bool zeroFill(HANDLE mapping, std::uint32_t size)
{
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, size);
    if (view == nullptr) {
        return false;
    }
    std::memset(view, 0, size);
    UnmapViewOfFile(view);
    return true;
}

// Takes the mutex when no one owns it, and clears what an earlier holder
// left.
bool takeHold(NamedBlock& block, std::uint32_t size)
{
    const DWORD wait = WaitForSingleObject(block.holderMutex, 0);
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
        return false;
    }
    block.held = true;
    return zeroFill(block.mapping, size);
}

}  // namespace

void FileMappingHandleTraits::close(Handle handle) noexcept
{
    auto* block = static_cast<NamedBlock*>(handle);
    win32::closeKeepingLastError(
        [](NamedBlock* closing) {
            if (closing->held) {
                ReleaseMutex(closing->holderMutex);
            }
            CloseHandle(closing->holderMutex);
            CloseHandle(closing->mapping);
            delete closing;
        },
        block);
}

bool openNamedBlock(const std::string& name, std::uint32_t size, FileMappingHandle& mapping, bool& held)
{
    auto* block = new (std::nothrow) NamedBlock;
    if (block == nullptr) {
        return false;
    }
    FileMappingHandle opened(block);
    block->mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                        win32::wideText(name).c_str());
    if (block->mapping == nullptr) {
        return false;
    }
    block->holderMutex = CreateMutexW(nullptr, FALSE, win32::wideText(name + "_upr_hld").c_str());
    if (block->holderMutex == nullptr) {
        return false;
    }
    if (!takeHold(*block, size) && block->held) {
        return false;
    }
    held = block->held;
    mapping = std::move(opened);
    return true;
}

bool takeNamedBlockIfLetGo(FileMappingHandle& mapping, std::uint32_t size)
{
    NamedBlock& block = blockOf(mapping);
    return !block.held && takeHold(block, size);
}

void* mapBlockView(const FileMappingHandle& mapping, std::uint32_t)
{
    return MapViewOfFile(blockOf(mapping).mapping, FILE_MAP_WRITE, 0, 0, 0);
}

void unmapBlockView(void* view, std::uint32_t)
{
    UnmapViewOfFile(view);
}

}  // namespace platform
