#include "environment_variable.h"

#include <cstdlib>

namespace stand_in {

std::string environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

const char* searchPathVariable()
{
    return "PATH";
}

}  // namespace stand_in
