// The Windows executables that fuzzing the packer's PE reader and writer
// found, where it neither refused the input nor wrote a correct copy, each
// built from the synthetic image with the damage that made it so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/little_endian.h"

namespace synthetic {

struct FuzzFinding {
    const char* name;
    packer::Bytes launcher;
    // Why the packer refuses it, after "damaged Windows executable: ".
    const char* reason;
};

std::vector<FuzzFinding> fuzzFindings();

// An image whose resource tree fans out: its root's `types` entries all lead
// to one directory of `names` entries, which all lead to one directory of
// `languages` entries, which all point at one data entry of `dataSize`
// bytes. With a `nameLength`, the middle directory's entries all carry one
// name of that many characters instead of numbers. Small in the file, the
// tree stands for types x names x languages resources.
packer::Bytes fanOutImage(bool pe32Plus, std::uint16_t types, std::uint16_t names, std::uint16_t languages,
                          std::size_t dataSize, std::uint16_t nameLength = 0);

}  // namespace synthetic
