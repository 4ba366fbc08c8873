#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry.h"

// Every subkey name of an open key, in the order the registry gives them.
inline std::vector<std::string> allSubkeys(const platform::RegistryKey& key)
{
    std::vector<std::string> names;
    std::string name;
    for (std::uint32_t index = 0; platform::subkeyName(key, index, name); ++index) {
        names.push_back(name);
    }
    return names;
}
