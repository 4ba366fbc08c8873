#include "base/trace.h"

#include "platform/environment.h"
#include "platform/standard_text.h"

bool traceEnabled()
{
    static const bool enabled = !platform::environmentVariable("TARN_TRACE").empty();
    return enabled;
}

void writeTraceLine(const std::string& text)
{
    platform::writeStandardText(platform::StandardStream::error, "tarn: " + text + "\n");
}
