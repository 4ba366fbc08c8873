#include "tools/icon_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace packer {

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint16_t kIconType = 1;
constexpr std::size_t kBitmapInfoHeaderSize = 40;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr std::size_t kPngHeaderSize = 8 + 8 + 13 + 4;

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t offset)
{
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
           std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

bool sideInRange(std::int64_t side)
{
    return side >= 1 && side <= kLargestIconSide;
}

bool isPng(const Bytes& data)
{
    return data.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin());
}

// Samples per pixel of a PNG colour type; 0 for a type PNG does not define.
std::uint16_t pngChannels(std::uint8_t colourType)
{
    switch (colourType) {
    case 0: return 1;  // grey
    case 2: return 3;  // RGB
    case 3: return 1;  // palette index
    case 4: return 2;  // grey and alpha
    case 6: return 4;  // RGBA
    default: return 0;
    }
}

enum class ImageCheck { good, unknown, badSize };

ImageCheck describePng(IconImage& image)
{
    const Bytes& data = image.data;
    if (data.size() < kPngHeaderSize || bigEndian32(data, 8) != 13 || std::memcmp(&data[12], "IHDR", 4) != 0) {
        return ImageCheck::unknown;
    }
    std::uint16_t channels = pngChannels(data[25]);
    if (channels == 0) {
        return ImageCheck::unknown;
    }
    std::uint32_t width = bigEndian32(data, 16);
    std::uint32_t height = bigEndian32(data, 20);
    if (!sideInRange(width) || !sideInRange(height)) {
        return ImageCheck::badSize;
    }
    image.width = width;
    image.height = height;
    image.png = true;
    if (image.planes == 0) {
        image.planes = 1;
    }
    if (image.bitCount == 0) {
        image.bitCount = static_cast<std::uint16_t>(data[24] * channels);
    }
    return ImageCheck::good;
}

// A DIB of an icon holds the colour mask and the AND mask one above the
// other, so that its header gives twice the icon's height.
ImageCheck describeBitmap(IconImage& image)
{
    const Bytes& data = image.data;
    if (data.size() < kBitmapInfoHeaderSize) {
        return ImageCheck::unknown;
    }
    std::uint32_t headerSize = read32(data, 0);
    if (headerSize < kBitmapInfoHeaderSize || headerSize > data.size()) {
        return ImageCheck::unknown;
    }
    auto width = static_cast<std::int32_t>(read32(data, 4));
    auto doubleHeight = static_cast<std::int32_t>(read32(data, 8));
    if (!sideInRange(width) || doubleHeight % 2 != 0 || !sideInRange(doubleHeight / 2)) {
        return ImageCheck::badSize;
    }
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(doubleHeight / 2);
    if (image.planes == 0) {
        image.planes = read16(data, 12);
    }
    if (image.bitCount == 0) {
        image.bitCount = read16(data, 14);
    }
    return ImageCheck::good;
}

}  // namespace

bool readIconFile(const Bytes& file, std::vector<IconImage>& images, std::string& error)
{
    if (file.size() < kHeaderSize) {
        error = "truncated icon file: its header is cut short";
        return false;
    }
    if (read16(file, 0) != 0 || read16(file, 2) != kIconType) {
        error = "not an icon file";
        return false;
    }
    std::size_t count = read16(file, 4);
    if (count == 0) {
        error = "the icon file holds no image";
        return false;
    }
    if (!fitsIn(file.size(), kHeaderSize, kEntrySize * count)) {
        error = "truncated icon file: its directory of " + std::to_string(count) + " images is cut short";
        return false;
    }
    std::vector<IconImage> found;
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t entry = kHeaderSize + kEntrySize * n;
        std::string which = "image " + std::to_string(n + 1) + " of the icon file ";
        std::uint32_t size = read32(file, entry + 8);
        std::uint32_t offset = read32(file, entry + 12);
        if (!fitsIn(file.size(), offset, size)) {
            error = which + "lies outside the file";
            return false;
        }
        IconImage image;
        image.colourCount = file[entry + 2];
        image.planes = read16(file, entry + 4);
        image.bitCount = read16(file, entry + 6);
        image.data.assign(file.begin() + offset, file.begin() + offset + size);
        ImageCheck check = isPng(image.data) ? describePng(image) : describeBitmap(image);
        if (check == ImageCheck::unknown) {
            error = which + "is neither a DIB nor a PNG image";
            return false;
        }
        if (check == ImageCheck::badSize) {
            error = which + "is not 1 to 256 pixels wide and high";
            return false;
        }
        found.push_back(std::move(image));
    }
    images = std::move(found);
    return true;
}

}  // namespace packer
