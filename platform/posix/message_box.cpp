#include "platform/message_box.h"

namespace platform {

// The Linux launcher prints its failures; it never asks for a box.
void showErrorBox(const std::string&, const std::string&)
{
}

bool userCanSeeWindows()
{
    return false;
}

}  // namespace platform
