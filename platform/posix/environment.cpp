#include "platform/environment.h"

#include <cstdlib>
#include <utility>

namespace platform {

std::string environmentVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

bool setEnvironmentVariable(const std::string& name, const std::string& value)
{
    return setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool removeEnvironmentVariable(const std::string& name)
{
    return unsetenv(name.c_str()) == 0;
}

bool expandEnvironmentReferences(const std::string& text, std::string& expanded)
{
    // The system's rule: a reference runs from one percent sign to the next;
    // when it names no variable, it stays as written and the scan goes on
    // after its closing sign. A sign with no partner stays as it is.
    std::string result;
    std::string::size_type position = 0;
    while (position < text.size()) {
        std::string::size_type sign = text.find('%', position);
        if (sign != position) {
            std::string::size_type end = (sign == std::string::npos) ? text.size() : sign;
            result.append(text, position, end - position);
            position = end;
            continue;
        }
        std::string::size_type close = text.find('%', sign + 1);
        if (close == std::string::npos) {
            result.append(text, sign, std::string::npos);
            break;
        }
        std::string name = text.substr(sign + 1, close - sign - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value != nullptr) {
            result += value;
        } else {
            result.append(text, sign, close + 1 - sign);
        }
        position = close + 1;
    }
    expanded = std::move(result);
    return true;
}

const char* searchPathVariable()
{
    return "PATH";
}

char searchPathSeparator()
{
    return ':';
}

}  // namespace platform
