// The option list handed to the Java VM.
#pragma once

#include <cstddef>
#include <string>

#include "base/string_list.h"

struct LauncherContext;

// Builds `vmOptions` and reads the output and error files and the extra
// arguments. False (message printed) only when neither a class path nor a
// main JAR is configured; nothing else is read then.
bool assembleVmOptions(LauncherContext& context);

// Passes each blank-separated token of the VM parameters, in order, to
// `processVmParameter`. Quotes protect blanks; tabs do not separate.
void splitVmParameters(const std::string& text, LauncherContext& context, StringList& list);

// The end of the token that begins at `start`: the first blank outside a
// quote pair, or the text's end.
std::size_t nextTokenEnd(const std::string& text, std::size_t start);

// Removes each pair of quotes; a doubled quote that closes a pair leaves one
// quote, and an unpaired quote stays.
void removeQuotes(std::string& token);

// Unquotes the token, rewrites a memory percentage, takes a stack size from
// "-Xss", and appends the token to `list` unless it is empty.
void processVmParameter(LauncherContext& context, std::string token, StringList& list);
