#include "own_library.h"

#include <dlfcn.h>

namespace stand_in {

std::string ownLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ownLibraryPath), &info) == 0 || info.dli_fname == nullptr) {
        return std::string();
    }
    return info.dli_fname;
}

}  // namespace stand_in
