#include "platform/library_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/process.h"
#include "support/executable_headers.h"
#include "support/temp_folder.h"

namespace {

using namespace synthetic_image;

struct FitCase {
    const char* name;
    // Makes the file in `folder` and gives its path.
    std::function<std::string(const TempFolder& folder)> make;
    bool fits;
};

std::string fileOf(const TempFolder& folder, const std::string& bytes)
{
    return folder.writeFile("library", bytes);
}

// The image of the other format, which this system's loader does not take.
std::string otherFormat()
{
    return thisProgram().format == ExecutableFormat::pe
               ? elfHeader(64, false, platform::portable::kElfMachineX86_64)
               : peHeader(platform::portable::kPeMachineAmd64, true);
}

class LibraryFitsThisProcess : public testing::TestWithParam<FitCase> {};

TEST_P(LibraryFitsThisProcess, RefusesOnlyAnImageOfAnotherMachine)
{
    ASSERT_NE(thisProgram().format, ExecutableFormat::unknown) << "the test program's own header was not read";
    TempFolder folder;
    EXPECT_EQ(platform::libraryFitsThisProcess(GetParam().make(folder)), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LibraryFitsThisProcess,
    testing::Values(
        FitCase{"thisProgramsOwnFile",
                [](const TempFolder&) {
                    std::string path;
                    EXPECT_TRUE(platform::executablePath(path));
                    return path;
                },
                true},
        FitCase{"headerOfThisMachine", [](const TempFolder& f) { return fileOf(f, imageHeader(thisProgram())); },
                true},
        FitCase{"headerOfTheOtherWordSize",
                [](const TempFolder& f) { return fileOf(f, imageHeader(anotherMachineThan(thisProgram()))); }, false},
        FitCase{"headerOfTheOtherFormat", [](const TempFolder& f) { return fileOf(f, otherFormat()); }, false},
        // Files the loader is left to judge.
        FitCase{"text", [](const TempFolder& f) { return fileOf(f, "not a library\n"); }, true},
        FitCase{"empty", [](const TempFolder& f) { return fileOf(f, ""); }, true},
        FitCase{"missing", [](const TempFolder& f) { return f.file("missing"); }, true},
        FitCase{"folder", [](const TempFolder& f) { return f.path(); }, true}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
