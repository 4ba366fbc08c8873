// Where a test points a link so that opening it runs a program of the
// test's own instead of a browser: the navigation recorder, which leaves
// a file in a temporary folder when it runs.
#pragma once

#include <string>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

class NavigationRecord {
public:
    NavigationRecord();

    // The recorder program, which is built beside this test program.
    static std::string recorderPath();
    // A file that does not exist, for an open that fails.
    std::string missingProgram() const { return folder_.file("missing.exe"); }

    // Waits, handling this thread's messages, until the recorder has run;
    // false when it has not within half a minute.
    bool waitForRecord() const;
    bool recorded() const;

private:
    TempFolder folder_;
    ScopedEnvironmentVariable variable_;
};
