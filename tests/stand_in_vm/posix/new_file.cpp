#include "new_file.h"

namespace stand_in {

std::FILE* createFile(const std::string& name)
{
    return std::fopen(name.c_str(), "wb");
}

}  // namespace stand_in
