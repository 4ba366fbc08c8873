#include "process_exit.h"

#include <cstdlib>

namespace stand_in {

void endProcess(int status)
{
    // The launcher shares this C library: its buffered output is flushed
    // as a real VM's exit would.
    std::exit(status);
}

}  // namespace stand_in
