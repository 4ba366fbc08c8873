#include "tools/file_io.h"

#include <string_view>

#include "platform/file_replacement.h"
#include "platform/files.h"

namespace packer {

bool readWholeFile(const std::string& path, Bytes& bytes)
{
    // Through the seam, which takes a path in UTF-8 on every build.
    std::string content;
    if (!platform::readWholeFile(path, content)) {
        return false;
    }
    bytes.assign(content.begin(), content.end());
    return true;
}

bool writeFileInPlace(const std::string& path, const Bytes& bytes, const std::string& permissionsModel)
{
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return platform::replaceFileContent(path, content, permissionsModel);
}

}  // namespace packer
