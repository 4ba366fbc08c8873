#include "packer/icon_builder.h"

namespace synthetic {

using packer::Bytes;

Bytes dibImage(std::int32_t width, std::int32_t height, std::uint16_t bitCount)
{
    Bytes image(40 + 16, 0);
    packer::write32(image, 0, 40);
    packer::write32(image, 4, static_cast<std::uint32_t>(width));
    packer::write32(image, 8, static_cast<std::uint32_t>(2 * height));
    packer::write16(image, 12, 1);
    packer::write16(image, 14, bitCount);
    return image;
}

Bytes pngImage(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType)
{
    Bytes image{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            image.push_back(static_cast<std::uint8_t>(side >> shift));
        }
    }
    for (std::uint8_t byte : {bitDepth, colourType, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}}) {
        image.push_back(byte);
    }
    image.insert(image.end(), 4, 0);  // CRC, which the packer does not check
    return image;
}

Bytes iconFile(const std::vector<IconEntry>& entries)
{
    Bytes file(6 + 16 * entries.size(), 0);
    packer::write16(file, 2, 1);
    packer::write16(file, 4, static_cast<std::uint16_t>(entries.size()));
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const IconEntry& entry = entries[n];
        std::size_t at = 6 + 16 * n;
        file[at] = entry.width;
        file[at + 1] = entry.height;
        file[at + 2] = entry.colourCount;
        packer::write16(file, at + 4, entry.planes);
        packer::write16(file, at + 6, entry.bitCount);
        packer::write32(file, at + 8, static_cast<std::uint32_t>(entry.image.size()));
        packer::write32(file, at + 12, static_cast<std::uint32_t>(file.size()));
        file.insert(file.end(), entry.image.begin(), entry.image.end());
    }
    return file;
}

IconEntry squareDib(std::uint8_t side, std::uint16_t bitCount)
{
    return IconEntry{dibImage(side, side, bitCount), side, side, 0, 0, 0};
}

IconEntry squarePng(std::uint32_t side)
{
    auto byte = static_cast<std::uint8_t>(side == 256 ? 0 : side);
    return IconEntry{pngImage(side, side), byte, byte, 0, 0, 0};
}

}  // namespace synthetic
