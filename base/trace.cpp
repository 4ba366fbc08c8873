#include "base/trace.h"

#include <cstdio>

#include "platform/environment.h"

bool traceEnabled()
{
    static const bool enabled = !platform::environmentVariable("TARN_TRACE").empty();
    return enabled;
}

void writeTraceLine(const std::string& text)
{
    std::fprintf(stderr, "tarn: %s\n", text.c_str());
}
