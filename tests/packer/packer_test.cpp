#include "tools/packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "packer/fuzz_findings.h"
#include "packer/upgrade_code.h"
#include "support/temp_folder.h"
#include "tools/file_io.h"

namespace {

const std::string kLinuxLauncher = std::string("\x7F" "ELF\x02\x01\x01", 7) + " the rest of a launcher";

class PackerFiles : public testing::Test {
protected:
    TempFolder folder;
    std::string launcher = folder.writeFile("tool", kLinuxLauncher);
    std::string ini = folder.writeFile("tool.ini", "[Application]\nMain Class=Hello\n");

    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PackerFiles, PacksALauncherOntoItselfAndShowsTheText)
{
    std::string error;
    ASSERT_TRUE(packer::packLauncher({launcher, ini, kUpgradeCode, "pass", launcher}, error)) << error;
    std::u16string text;
    ASSERT_TRUE(packer::showConfiguration(launcher, kUpgradeCode, text, error)) << error;
    EXPECT_EQ(text, u"[Application]\r\nMain Class=Hello\r\n");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"tool", "tool.ini"}));
}

TEST_F(PackerFiles, LeavesNothingBehindWhenTheOutputCannotTakeItsPlace)
{
    std::string output = folder.file("occupied");
    std::filesystem::create_directory(output);
    std::string error;
    EXPECT_FALSE(packer::packLauncher({launcher, ini, kUpgradeCode, "pass", output}, error));
    EXPECT_EQ(error, output + ": cannot write the packed launcher");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"occupied", "tool", "tool.ini"}));
    packer::Bytes unchanged;
    ASSERT_TRUE(packer::readWholeFile(launcher, unchanged));
    EXPECT_EQ(std::string(unchanged.begin(), unchanged.end()), kLinuxLauncher);
}

TEST_F(PackerFiles, ShowSaysSoWhenThereIsNoEmbeddedConfiguration)
{
    std::u16string text = u"untouched";
    std::string error;
    EXPECT_FALSE(packer::showConfiguration(launcher, kUpgradeCode, text, error));
    EXPECT_EQ(error, launcher + ": carries no embedded configuration");
    EXPECT_EQ(text, u"untouched");
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        packer::Bytes bytes;
        EXPECT_TRUE(packer::readWholeFile(entry.path().string(), bytes)) << entry.path();
        files[entry.path().filename().string()] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

class FuzzFindings : public testing::TestWithParam<synthetic::FuzzFinding> {};

TEST_P(FuzzFindings, AreRefusedWithOneReasonAndEveryFileAsItWas)
{
    TempFolder folder;
    const packer::Bytes& bytes = GetParam().launcher;
    std::string launcher = folder.writeFile("tool.exe", std::string(bytes.begin(), bytes.end()));
    std::string ini = folder.writeFile("tool.ini", "[Application]\nMain Class=Hello\n");
    std::map<std::string, std::string> before = snapshot(folder.path());
    for (const std::string& output : {launcher, folder.file("packed.exe")}) {
        std::string error;
        EXPECT_FALSE(packer::packLauncher({launcher, ini, kUpgradeCode, "pass", output}, error)) << output;
        EXPECT_EQ(error, launcher + ": damaged Windows executable: " + GetParam().reason);
        EXPECT_TRUE(snapshot(folder.path()) == before) << "the folder's files changed, packing into " << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzFindings, testing::ValuesIn(synthetic::fuzzFindings()),
                         [](const testing::TestParamInfo<synthetic::FuzzFinding>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
