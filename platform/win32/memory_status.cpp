#include "platform/memory_status.h"

#include "platform/win32/windows_api.h"

namespace platform {

MemoryFigures memoryStatus()
{
    MEMORYSTATUS status{};
    status.dwLength = sizeof(status);
    GlobalMemoryStatus(&status);
    MemoryFigures figures;
    figures.totalPhysical = status.dwTotalPhys;
    figures.availableVirtual = status.dwAvailVirtual;
    return figures;
}

}  // namespace platform
