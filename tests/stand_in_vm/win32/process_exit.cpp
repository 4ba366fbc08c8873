#include "process_exit.h"

#include "platform/win32/windows_api.h"

namespace stand_in {

void endProcess(int status)
{
    // This library carries a C runtime of its own, so ending the process
    // is the system's call, not that runtime's exit.
    ExitProcess(static_cast<UINT>(status));
}

}  // namespace stand_in
