#include "environment_variable.h"

#include "platform/win32/windows_api.h"

namespace stand_in {

std::string environmentVariable(const char* name)
{
    // The C runtime's copy of the environment is taken when the process
    // starts and misses what the launcher sets later.
    DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) {
        return std::string();
    }
    std::string value(size, '\0');
    DWORD length = GetEnvironmentVariableA(name, &value[0], size);
    if (length == 0 || length >= size) {
        return std::string();
    }
    value.resize(length);
    return value;
}

const char* searchPathVariable()
{
    return "Path";
}

}  // namespace stand_in
