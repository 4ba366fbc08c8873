#include "platform/launcher_kind.h"

namespace platform {

bool launcherIsWindowless()
{
    return false;
}

}  // namespace platform
