#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

enum class Target { file, missing, folder, inMissingFolder };
enum class Model { none, target, missing };

struct ReplaceCase {
    const char* name;
    Target target;
    Model model;
    bool replaced;
};

class ReplaceFileContent : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFileContent, ReplacesWholeOrLeavesAsItWas)
{
    const ReplaceCase& c = GetParam();
    TempFolder folder;
    std::string target = folder.file(c.target == Target::inMissingFolder ? "missing/tool.exe" : "tool.exe");
    if (c.target == Target::file) {
        folder.writeFile("tool.exe", "old");
    } else if (c.target == Target::folder) {
        fs::create_directory(target);
    }
    std::string model = c.model == Model::none ? "" : c.model == Model::target ? target : folder.file("model");

    EXPECT_EQ(platform::replaceFileContent(target, std::string("new\0content", 11), model), c.replaced);
    if (c.replaced) {
        EXPECT_EQ(contentOf(target), std::string("new\0content", 11));
    } else if (c.target == Target::file) {
        EXPECT_EQ(contentOf(target), "old");
    }
    EXPECT_EQ(fs::is_directory(target), c.target == Target::folder);
    std::vector<std::string> expected;
    if (c.target == Target::inMissingFolder) {
        EXPECT_FALSE(fs::exists(folder.file("missing")));
    } else if (c.replaced || c.target != Target::missing) {
        expected.push_back("tool.exe");
    }
    EXPECT_EQ(namesIn(folder.path()), expected) << "nothing may be left beside the target";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileContent,
    testing::Values(ReplaceCase{"replacesAnExistingFile", Target::file, Model::target, true},
                    ReplaceCase{"createsAMissingFile", Target::missing, Model::none, true},
                    ReplaceCase{"failsOntoAFolder", Target::folder, Model::none, false},
                    ReplaceCase{"failsInAMissingFolder", Target::inMissingFolder, Model::none, false},
                    ReplaceCase{"failsWithoutItsModel", Target::file, Model::missing, false},
                    ReplaceCase{"writesNothingWithoutItsModel", Target::missing, Model::missing, false}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

}  // namespace
