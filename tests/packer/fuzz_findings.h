// The Windows executables that fuzzing the packer's PE reader and writer
// found, where it neither refused the input nor wrote a correct copy, each
// built from the synthetic image with the damage that made it so.
#pragma once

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

}  // namespace synthetic
