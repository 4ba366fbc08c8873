// The smallest Windows executable the packer must handle: headers with room
// to spare, one code section, no resources, no symbols.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/little_endian.h"

namespace synthetic {

// Offsets in the image that syntheticPe() makes.
constexpr std::size_t kFileHeader = 0x44;
constexpr std::size_t kOptionalHeader = 0x58;
constexpr std::size_t kSectionAlignment = 0x1000;
constexpr std::size_t kFileAlignment = 0x200;

std::size_t sectionTable(bool pe32Plus);
std::size_t dataDirectory(bool pe32Plus, std::size_t index);

packer::Bytes syntheticPe(bool pe32Plus);

// Adds a section header after the last one and puts `data` at `rawPointer`,
// growing the file to hold it.
void addSection(packer::Bytes& file, bool pe32Plus, const char* name, std::uint32_t virtualAddress,
                std::uint32_t virtualSize, std::uint32_t rawPointer, const packer::Bytes& data);

}  // namespace synthetic
