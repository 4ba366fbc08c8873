// Ending the process from inside the VM, as System.exit does.
#pragma once

namespace stand_in {

[[noreturn]] void endProcess(int status);

}  // namespace stand_in
