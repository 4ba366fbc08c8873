// Deciding whether this start is the primary instance or a second start,
// and, for a second start, handing its arguments to the primary.
#pragma once

#include <string>

struct LauncherContext;

// Sets `singleInstance` and `isFirstInstance`; a primary gets its block,
// started event and listener, a second start's request is posted. False
// ends the launch with -1.
bool setUpSingleInstance(LauncherContext& context);

// The name that the block, the hand-off message and the started event
// share: the launcher's own path with every path separator made "_".
std::string instanceName(const LauncherContext& context);

// Creates the event that the VM thread signals just before it calls main.
void createStartedEvent(LauncherContext& context);
