// A launcher context as the launch has it after its first stage: the test
// program's own path, the configuration file beside it and the source over
// that file, which the later stages read.
#pragma once

#include <gtest/gtest.h>

#include "base/launcher_context.h"
#include "config/config_file_location.h"

inline LauncherContext locatedContext()
{
    LauncherContext context;
    EXPECT_TRUE(locateConfiguration(context));
    return context;
}
