// Icon files made in code for the tests: images of any size and an .ico
// directory over them, with each field open to change.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/little_endian.h"

namespace synthetic {

// A DIB as an icon holds it: BITMAPINFOHEADER with twice the height, then
// the colour and AND masks (left zero).
packer::Bytes dibImage(std::int32_t width, std::int32_t height, std::uint16_t bitCount = 32);

// A PNG's signature and IHDR chunk, which is all the packer reads of it.
packer::Bytes pngImage(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth = 8,
                       std::uint8_t colourType = 6);

// One directory entry of an icon file and its image.
struct IconEntry {
    packer::Bytes image;
    std::uint8_t width = 0;  // 0 for 256
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
};

// An icon file with the entries' images after the directory, in order.
packer::Bytes iconFile(const std::vector<IconEntry>& entries);

// The sizes of an icon file entry for `side`, as the entry writes them.
IconEntry squareDib(std::uint8_t side, std::uint16_t bitCount = 32);
IconEntry squarePng(std::uint32_t side);

}  // namespace synthetic
