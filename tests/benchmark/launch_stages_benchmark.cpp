// How long the launcher works before it hands over to the VM: configuration,
// runtime search among 40 registered runtimes, environment and option
// assembly, run in this process many times. Prints the median per launch
// and per stage, in milliseconds.
//
//   tarn_launch_benchmark [launches]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/launcher_context.h"
#include "config/config_file_location.h"
#include "launch/launch_sequence.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/java_home_layout.h"
#include "support/registry_writer.h"
#include "support/temp_folder.h"
#include "vmhost/vm_environment.h"
#include "vmhost/vm_options.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRuntimes = 40;

bool makeEmptyFile(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    return file.good();
}

// 40 runtimes of several versions and vendors' numbering, each in a folder
// of its own with the files the search probes for.
bool registerRuntimes(TestRegistry& javaSoft, const TempFolder& homes)
{
    for (int i = 0; i < kRuntimes; ++i) {
        std::string version;
        switch (i % 4) {
        case 0: version = "1.6.0_" + std::to_string(10 + i); break;
        case 1: version = "1.8.0_" + std::to_string(100 + i); break;
        case 2: version = "11.0." + std::to_string(i); break;
        default: version = "17.0." + std::to_string(i); break;
        }
        std::string home = homes.file("runtime-" + std::to_string(i));
        if (!makeEmptyFile(fs::path(home) / platform::javaHomeMarker()) ||
            !makeEmptyFile(fs::path(home) / platform::vmLibraryPath(platform::VmKind::server)) ||
            !javaSoft.setString("Java Runtime Environment\\" + version, "JavaHome", home)) {
            return false;
        }
    }
    return true;
}

// The ini beside this program, as a product ships one, removed at the end.
class ConfigurationBeside {
public:
    bool write()
    {
        LauncherContext context;
        if (!locateConfiguration(context)) {
            return false;
        }
        path_ = context.configFilePath;
        std::ofstream out(path_, std::ios::binary);
        out << "[Java Runtime Environment]\r\n"
               "Main Class=com.example.product.Main\r\n"
               "Minimum Version=1.8\r\n"
               "Maximum Version=11.9\r\n"
               "Virtual Machine Parameters=-Xmx50:64:1024P -Xms10:32P -Xss2m \"-Dproduct.name=Example Product\" "
               "-Dproduct.home=%HOME%\r\n"
               "Library Path=native\r\n"
               "System Path=tools\r\n"
               "[Class Path]\r\n"
               "Class Path=lib/product.jar:lib/support.jar:lib/extra.jar\r\n"
               "[Application]\r\n"
               "Cmd=--mode \"two words\"\r\n"
               "Output File=\r\n";
        return out.good();
    }
    ~ConfigurationBeside()
    {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

private:
    std::string path_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv)
{
    int launches = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (launches < 1) {
        std::fprintf(stderr, "usage: %s [launches]\n", argv[0]);
        return 2;
    }
    TestRegistry javaSoft("Software\\JavaSoft");
    TempFolder homes;
    ConfigurationBeside configuration;
    if (!javaSoft.ready() || !registerRuntimes(javaSoft, homes) || !configuration.write()) {
        std::fprintf(stderr, "could not set up the registry stand-in and the configuration\n");
        return 1;
    }

    // Each launch starts from the same search path, as a new process would.
    const char* pathName = platform::searchPathVariable();
    const std::string originalPath = platform::environmentVariable(pathName);
    std::vector<double> total, prepare, environment, options;
    std::string selected;
    for (int i = 0; i < launches; ++i) {
        platform::setEnvironmentVariable(pathName, originalPath);
        LauncherContext context;
        Clock::time_point start = Clock::now();
        bool prepared = prepareLaunch(context);
        Clock::time_point afterPrepare = Clock::now();
        prepareEnvironment(context);
        Clock::time_point afterEnvironment = Clock::now();
        bool assembled = assembleVmOptions(context);
        Clock::time_point end = Clock::now();
        if (!prepared || !assembled || context.jvmLibraryPath.empty()) {
            std::fprintf(stderr, "launch %d did not get as far as the VM\n", i);
            return 1;
        }
        selected = context.jvmLibraryPath;
        total.push_back(millisecondsBetween(start, end));
        prepare.push_back(millisecondsBetween(start, afterPrepare));
        environment.push_back(millisecondsBetween(afterPrepare, afterEnvironment));
        options.push_back(millisecondsBetween(afterEnvironment, end));
        tearDownContext(context);
    }
    platform::setEnvironmentVariable(pathName, originalPath);

    std::printf("launches: %d, registered runtimes: %d\n", launches, kRuntimes);
    std::printf("selected VM library: %s\n", selected.c_str());
    std::printf("median per launch before the VM: %.4f ms\n", median(total));
    std::printf("  configuration and runtime search: %.4f ms\n", median(prepare));
    std::printf("  environment: %.4f ms\n", median(environment));
    std::printf("  VM options: %.4f ms\n", median(options));
    return 0;
}
