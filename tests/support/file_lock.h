// An exclusive lock on a file, held from construction to destruction, that
// keeps the tests of other processes out of a file they all share (ctest
// runs the cases of one test program in parallel).
#pragma once

#include <cstdint>
#include <string>

namespace test_support {

class ExclusiveFileLock {
public:
    // Blocks until the lock on `path` (created when missing) is held.
    explicit ExclusiveFileLock(const std::string& path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool held() const { return held_; }

private:
    // The system's file descriptor or handle; -1 when none was opened.
    std::intptr_t file_ = -1;
    bool held_ = false;
};

}  // namespace test_support
