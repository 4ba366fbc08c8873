// The discovery trace: with the environment variable TARN_TRACE set to a
// non-empty value, the launcher writes one line per step to standard error,
// each starting "tarn: ", so that a user whose runtime is not found can show
// what the launcher looked at and why it passed each runtime by. Standard
// output and the exit code stay as they are.
#pragma once

#include <string>

// Whether TARN_TRACE asks for the trace; read once.
bool traceEnabled();

// Writes "tarn: <text>" and a line end to standard error.
void writeTraceLine(const std::string& text);

// Writes the line that `describe()` makes, when the trace is on: without
// it no text is built.
template <typename Describe>
void trace(Describe describe)
{
    if (traceEnabled()) {
        writeTraceLine(describe());
    }
}
