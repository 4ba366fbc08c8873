// The launchers that this build and its sibling builds made, for the tests
// that pack real executables; a test of one that is not there is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace synthetic {

inline std::vector<std::string> builtLauncherPaths()
{
    std::vector<std::string> paths;
    std::stringstream list(TARN_TEST_PE_LAUNCHERS);
    for (std::string path; std::getline(list, path, '|');) {
        if (!path.empty()) {
            paths.push_back(path);
        }
    }
    return paths;
}

// A test's name for a launcher: its build folder's name (win64, win32).
inline std::string builtLauncherName(const testing::TestParamInfo<std::string>& info)
{
    std::string path = info.param;
    std::size_t end = path.find_last_of("/\\");
    std::size_t start = path.find_last_of("/\\", end - 1);
    std::string name = path.substr(start + 1, end - start - 1);
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

}  // namespace synthetic
