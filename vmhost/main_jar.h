// "Main JAR": a JAR that goes first on the class path and whose manifest
// names the main class when "Main Class" does not.
#pragma once

struct LauncherContext;

// Expands and resolves the context's main JAR, in the working folder that
// the launch runs in, and takes the main class from its manifest when the
// context has none. False (message 232 or 233 printed) when the JAR cannot
// be read, or when its manifest has to name the class and does not. True at
// once without a main JAR.
bool resolveMainJar(LauncherContext& context);
