// Using up the process's free address space, as a 32-bit program near its
// limit does: no new thread can get a stack while it is taken, though
// the threads that run keep working.
#pragma once

namespace stand_in {

// Reserves every free stretch of 1 MiB or more; smaller gaps stay for the
// running threads' small needs.
void crowdAddressSpace();

// Gives back what crowdAddressSpace took.
void freeAddressSpace();

}  // namespace stand_in
