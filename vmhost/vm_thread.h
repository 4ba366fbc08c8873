// The thread that creates the Java VM and runs the main class's main.
#pragma once

#include <cstdint>

struct LauncherContext;

// The smallest stack the VM thread is given, whatever -Xss says: enough
// for a VM to start and refuse a stack size below its own minimum.
constexpr std::uint32_t kSmallestVmThreadStack = 256 * 1024;

// Runs the VM thread with a stack of `threadStackSize` bytes (the VM's
// default when 0), at least kSmallestVmThreadStack, and waits for it: 0
// when main was called and the thread detached, 1 otherwise. When no
// thread can be started it says so (message 202 with 231) and gives 1.
int runVmThread(LauncherContext& context);

// The VM thread's body: creates the VM, then runs main. 0 or 1 as above.
std::uint32_t vmThreadMain(void* context);

// The stack size the VM library asks for, in bytes; 0 for the system's default.
std::uint32_t defaultStackSize(LauncherContext& context);
