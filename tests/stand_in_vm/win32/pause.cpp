#include "pause.h"

#include "platform/win32/windows_api.h"

namespace stand_in {

void pauseMilliseconds(unsigned milliseconds)
{
    Sleep(milliseconds);
}

}  // namespace stand_in
