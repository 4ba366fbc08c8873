// Zip files written byte by byte for the tests of the launcher's zip reader:
// each entry, and the file's end, can be made to lie in one chosen way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ZipMethod { stored, deflated };

struct ZipEntry {
    std::string name;
    std::string content;
    ZipMethod method = ZipMethod::stored;
    // Sizes and CRC after the data instead of in the local header, as the
    // JDK's jar tool writes them.
    bool dataDescriptor = false;
    std::uint16_t flags = 0;
    // What the central directory says instead of the truth.
    std::optional<std::uint32_t> claimedSize;
    std::optional<std::uint32_t> claimedCrc;
    std::optional<std::uint16_t> claimedMethod;
    std::optional<std::uint32_t> claimedLocalOffset;
};

struct ZipLayout {
    // Bytes before the zip file, as a self-extracting stub has them; the
    // offsets inside count from the zip's own start.
    std::string stub;
    std::string comment;
    // The numbers are in Zip64 end records and extra fields, and the 32-bit
    // fields hold their maximum.
    bool zip64 = false;
    // What the end record says instead of the truth.
    std::optional<std::uint32_t> claimedDirectoryOffset;
    std::optional<std::uint32_t> claimedDirectorySize;
};

std::string zipFileBytes(const std::vector<ZipEntry>& entries, const ZipLayout& layout = {});

// `content` as a raw deflate stream; empty when zlib fails.
std::string deflated(const std::string& content);

// The CRC-32 that a zip file records for `content`.
std::uint32_t crcOf(const std::string& content);
