// The configuration file beside the running test program, written for one
// test and removed afterwards, so that the launcher's own code finds it
// where it looks. Every case of the program uses the same file, so a case
// holds a lock on it for its whole run: ctest runs cases in parallel.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "support/file_lock.h"

// Writes `text` to `path` as bytes; false when the file cannot be written.
inline bool writeTextFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

class ConfigFileBesideProgram : public testing::Test {
protected:
    void SetUp() override
    {
        LauncherContext context;
        ASSERT_TRUE(locateConfiguration(context));
        path_ = context.configFilePath;
        lock_ = std::make_unique<test_support::ExclusiveFileLock>(path_ + ".lock");
        ASSERT_TRUE(lock_->held());
    }
    void TearDown() override
    {
        std::remove(path_.c_str());
        lock_.reset();
    }

    void write(const std::string& text) { ASSERT_TRUE(writeTextFile(path_, text)); }

    std::string path_;

private:
    std::unique_ptr<test_support::ExclusiveFileLock> lock_;
};
