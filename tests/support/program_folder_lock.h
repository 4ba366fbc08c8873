// To the search, the test program's folder is the launcher's: a runtime put
// there is the runtime beside the launcher. The cases that put one there and
// the cases that search hold this lock for their whole run, as ctest runs
// the cases of one program in parallel processes.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "platform/process.h"
#include "support/file_lock.h"

class ProgramFolderLock {
public:
    ProgramFolderLock() : lock_(lockPath()) {}

    bool held() const { return lock_.held(); }

private:
    static std::string lockPath()
    {
        std::string program;
        EXPECT_TRUE(platform::executablePath(program));
        return program.substr(0, program.rfind(platform::pathSeparator()) + 1) + "runtime-search.lock";
    }

    test_support::ExclusiveFileLock lock_;
};
