// The images of an icon file (.ico): a directory of entries, each pointing
// at one image, a device-independent bitmap or a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/little_endian.h"

namespace packer {

// The most pixels an icon image has on either side.
constexpr std::uint32_t kLargestIconSide = 256;

struct IconImage {
    std::uint32_t width = 0;   // 1 to 256, as the image itself says
    std::uint32_t height = 0;  // 1 to 256
    std::uint8_t colourCount = 0;
    std::uint16_t planes = 0;    // from the file's entry, or the image when the entry has 0
    std::uint16_t bitCount = 0;  // likewise
    bool png = false;
    Bytes data;
};

// The images of an icon file, in the order of its directory. False, with
// the reason in `error` (one line, without the file's name), when the bytes
// are no icon file, are cut short, or hold an image that is neither a DIB
// nor a PNG of 1 to 256 pixels a side; `images` is then untouched.
bool readIconFile(const Bytes& file, std::vector<IconImage>& images, std::string& error);

}  // namespace packer
