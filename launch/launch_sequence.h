// The two phases of a launch.
#pragma once

struct LauncherContext;

// Arguments, where the launcher and its configuration lie, single-instance
// check, configuration, the main JAR and runtime search. True when the
// launch may go on.
bool prepareLaunch(LauncherContext& context);

// A second start's wait, or environment, VM library, VM options and the VM
// thread. Returns the exit code of the launch.
int runLaunch(LauncherContext& context);

// Releases what the context holds, in the launch's order: the Java VM (which
// waits for the program's non-daemon threads), the single-instance share,
// the started event, then every string and list.
void tearDownContext(LauncherContext& context);
