#include "vmhost/vm_environment.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "support/located_context.h"
#include "support/path_text.h"
#include "support/scoped_environment.h"

namespace {

struct CutCase {
    const char* name;
    std::string path;  // separators written as backslashes
    int count;
    std::string cut;
};

class CutPathTail : public testing::TestWithParam<CutCase> {};

TEST_P(CutPathTail, RemovesTheLastComponents)
{
    EXPECT_EQ(cutPathTail(nativePathText(GetParam().path), GetParam().count), nativePathText(GetParam().cut));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutPathTail,
    testing::Values(CutCase{"binDirectory", "C:\\jre\\bin\\client\\jvm.dll", 2, "C:\\jre\\bin"},
                    CutCase{"homeDirectory", "C:\\jre\\bin\\client\\jvm.dll", 3, "C:\\jre"},
                    CutCase{"none", "C:\\jre\\bin\\client\\jvm.dll", 0, "C:\\jre\\bin\\client\\jvm.dll"},
                    CutCase{"fileName", "C:\\jre\\bin\\client\\jvm.dll", 1, "C:\\jre\\bin\\client"},
                    CutCase{"noSeparator", "jvm.dll", 2, "jvm.dll"},
                    CutCase{"moreThanThereAre", "C:\\jre\\jvm.dll", 3, "C:"},
                    CutCase{"trailingSeparator", "C:\\jre\\", 1, "C:\\jre"},
                    CutCase{"rootOnly", "\\jvm.dll", 1, ""},
                    CutCase{"empty", "", 3, ""},
                    // C:\表\ソ\jvm.dll: in code page 932 each ends with
                    // the byte of a backslash, in UTF-8 none does.
                    CutCase{"outsideAscii", u8"C:\\\u8868\\\u30BD\\jvm.dll", 1, u8"C:\\\u8868\\\u30BD"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// A context with the runtime's library at C:\jre\bin\client\jvm.dll, the
// search path set to C:\Windows, and the variables put back afterwards.
class PrepareEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(getModulePath(launcherPath_));
        launcherDirectory_ = launcherPath_.substr(0, launcherPath_.rfind(platform::pathSeparator()) + 1);
        context_.jvmLibraryPath = nativePathText("C:\\jre\\bin\\client\\jvm.dll");
    }

    std::string searchPath() const { return platform::environmentVariable(platform::searchPathVariable()); }

    ScopedEnvironmentVariable searchPath_{platform::searchPathVariable(), nativePathText("C:\\Windows")};
    ScopedEnvironmentVariable jvmPath_{"TARN_JVM_PATH", std::nullopt};
    ScopedEnvironmentVariable jvmHome_{"TARN_JVM_HOME", std::nullopt};
    ScopedEnvironmentVariable native_{"TARN_TEST_NATIVE", nativePathText("D:\\native")};
    ScopedEnvironmentVariable unset_{"TARN_TEST_UNSET", std::nullopt};
    LauncherContext context_ = locatedContext();
    std::string launcherPath_;
    std::string launcherDirectory_;
};

TEST_F(PrepareEnvironment, NamesTheRuntimeInTheEnvironment)
{
    prepareEnvironment(context_);
    EXPECT_EQ(platform::environmentVariable("TARN_JVM_PATH"), context_.jvmLibraryPath);
    EXPECT_EQ(platform::environmentVariable("TARN_JVM_HOME"), nativePathText("C:\\jre"));
}

TEST_F(PrepareEnvironment, WithoutLibraryPathAddsNoOption)
{
    context_.vmOptions = {"-Dearlier=1"};
    prepareEnvironment(context_);
    EXPECT_EQ(context_.vmOptions, StringList{"-Dearlier=1"});
    EXPECT_EQ(searchPath(), nativePathText("C:\\Windows;C:\\jre\\bin"));
}

struct EnvironmentCase {
    const char* name;
    std::string libraryPath;  // separators written the Windows way
    std::string systemPath;
    std::string libraryOption;  // "<launcher>" stands for the launcher's folder
    std::string searchPath;
};

class PrepareEnvironmentCases : public PrepareEnvironment, public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(PrepareEnvironmentCases, ComposesTheLibraryAndSearchPaths)
{
    context_.libraryPath = nativePathText(GetParam().libraryPath);
    context_.systemPath = nativePathText(GetParam().systemPath);
    prepareEnvironment(context_);

    std::string option = nativePathText(GetParam().libraryOption);
    option.replace(option.find("<launcher>"), 10, launcherDirectory_);
    EXPECT_EQ(context_.vmOptions, StringList{"-Djava.library.path=" + option});
    EXPECT_EQ(searchPath(), nativePathText(GetParam().searchPath));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareEnvironmentCases,
    testing::Values(
        EnvironmentCase{"libraryPath", "C:\\native", "", "C:\\native;<launcher>;.;C:\\Windows;C:\\jre\\lib",
                        "C:\\Windows;C:\\jre\\bin"},
        EnvironmentCase{"libraryPathEndingInSeparator", "C:\\native;", "",
                        "C:\\native;<launcher>;.;C:\\Windows;C:\\jre\\lib", "C:\\Windows;C:\\jre\\bin"},
        EnvironmentCase{"systemPath", "C:\\native", "C:\\tools", "C:\\native;<launcher>;.;C:\\Windows;C:\\jre\\lib",
                        "C:\\tools;C:\\Windows;C:\\jre\\bin"},
        EnvironmentCase{"systemPathEndingInSeparator", "C:\\native", "C:\\tools;",
                        "C:\\native;<launcher>;.;C:\\Windows;C:\\jre\\lib", "C:\\tools;C:\\Windows;C:\\jre\\bin"},
        EnvironmentCase{"referencesExpanded", "%TARN_TEST_NATIVE%;C:\\x", "%TARN_TEST_NATIVE%\\tools",
                        "D:\\native;C:\\x;<launcher>;.;C:\\Windows;C:\\jre\\lib",
                        "D:\\native\\tools;C:\\Windows;C:\\jre\\bin"},
        EnvironmentCase{"unsetReferenceKept", "%TARN_TEST_UNSET%", "",
                        "%TARN_TEST_UNSET%;<launcher>;.;C:\\Windows;C:\\jre\\lib", "C:\\Windows;C:\\jre\\bin"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

}  // namespace
