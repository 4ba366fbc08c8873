#include "long_path_name.h"

#include <unistd.h>

#include <vector>

namespace stand_in {

std::string longPathName(const std::string& path)
{
    // No short names here: every path is its long form.
    return path;
}

std::string workingFolder()
{
    std::vector<char> folder(4096);
    if (getcwd(folder.data(), folder.size()) == nullptr) {
        return std::string();
    }
    return folder.data();
}

}  // namespace stand_in
