#include "support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fuzz {

namespace {

std::string parentFolder()
{
    if (const char* chosen = std::getenv("TARN_FUZZ_TEMP"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path(error).string();
}

std::string makeFolder()
{
    std::string pattern = parentFolder() + "/tarn-fuzz-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        std::perror("tarn fuzz: cannot make a scratch folder");
        std::abort();
    }
    return name.data();
}

struct Folder {
    std::string path = makeFolder();
    ~Folder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

}  // namespace

const std::string& scratchFolder()
{
    static Folder folder;
    return folder.path;
}

bool writeWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace fuzz
