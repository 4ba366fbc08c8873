// A short, stable hash of a name, for file names derived from longer texts.
#pragma once

#include <cstdint>
#include <string>

namespace platform::portable {

// FNV-1a, 64 bits: the same from process to process and build to build.
std::uint64_t nameHash(const std::string& name);

// The hash as 16 lower-case hexadecimal digits.
std::string nameHashText(const std::string& name);

}  // namespace platform::portable
