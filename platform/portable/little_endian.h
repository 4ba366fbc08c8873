// Fields stored least significant byte first, as file formats of Windows and
// zip files keep them. Callers check the bounds first.
#pragma once

#include <cstdint>

namespace platform::portable {

inline std::uint16_t little16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t little32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(little16(bytes)) | static_cast<std::uint32_t>(little16(bytes + 2)) << 16;
}

inline std::uint64_t little64(const unsigned char* bytes)
{
    return static_cast<std::uint64_t>(little32(bytes)) | static_cast<std::uint64_t>(little32(bytes + 4)) << 32;
}

}  // namespace platform::portable
