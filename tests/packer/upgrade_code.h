#pragma once

#include <string>

// The upgrade code that the packer's tests encipher their configurations with.
inline const std::string kUpgradeCode = "{8D3A2F8C-1B6E-4C5D-9A7F-2E4B6C8D0A1F}";
