#include "support/zip_builder.h"

#include <zlib.h>

namespace {

constexpr std::uint32_t kMax32 = 0xFFFFFFFF;
constexpr std::uint16_t kMax16 = 0xFFFF;
constexpr std::uint16_t kDataDescriptorFlag = 0x0008;

void put16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8 & 0xFF);
}

void put32(std::string& bytes, std::uint32_t value)
{
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

void put64(std::string& bytes, std::uint64_t value)
{
    put32(bytes, static_cast<std::uint32_t>(value));
    put32(bytes, static_cast<std::uint32_t>(value >> 32));
}

}  // namespace

std::uint32_t crcOf(const std::string& content)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
}

std::string deflated(const std::string& content)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::string();
    }
    std::string output(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(&output[0]);
    stream.avail_out = static_cast<uInt>(output.size());
    int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? output : std::string();
}

std::string zipFileBytes(const std::vector<ZipEntry>& entries, const ZipLayout& layout)
{
    std::string file;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        std::string data = entry.method == ZipMethod::deflated ? deflated(entry.content) : entry.content;
        std::uint16_t method = entry.method == ZipMethod::deflated ? 8 : 0;
        std::uint32_t crc = crcOf(entry.content);
        std::uint32_t size = static_cast<std::uint32_t>(entry.content.size());
        std::uint32_t compressedSize = static_cast<std::uint32_t>(data.size());
        std::uint32_t localOffset = static_cast<std::uint32_t>(file.size());
        std::uint16_t flags = entry.flags | (entry.dataDescriptor ? kDataDescriptorFlag : 0);

        std::string localExtra;
        if (layout.zip64) {
            put16(localExtra, 0x0001);
            put16(localExtra, 16);
            put64(localExtra, size);
            put64(localExtra, compressedSize);
        }
        put32(file, 0x04034b50);
        put16(file, layout.zip64 ? 45 : 20);
        put16(file, flags);
        put16(file, method);
        put32(file, 0);  // time and date
        put32(file, entry.dataDescriptor ? 0 : crc);
        put32(file, entry.dataDescriptor ? 0 : layout.zip64 ? kMax32 : compressedSize);
        put32(file, entry.dataDescriptor ? 0 : layout.zip64 ? kMax32 : size);
        put16(file, static_cast<std::uint32_t>(entry.name.size()));
        put16(file, static_cast<std::uint32_t>(localExtra.size()));
        file += entry.name + localExtra + data;
        if (entry.dataDescriptor) {
            put32(file, 0x08074b50);
            put32(file, crc);
            put32(file, compressedSize);
            put32(file, size);
        }

        std::uint32_t claimedSize = entry.claimedSize.value_or(size);
        std::uint32_t claimedOffset = entry.claimedLocalOffset.value_or(localOffset);
        std::string centralExtra;
        if (layout.zip64) {
            put16(centralExtra, 0x0001);
            put16(centralExtra, 24);
            put64(centralExtra, claimedSize);
            put64(centralExtra, compressedSize);
            put64(centralExtra, claimedOffset);
        }
        put32(directory, 0x02014b50);
        put16(directory, layout.zip64 ? 45 : 20);
        put16(directory, layout.zip64 ? 45 : 20);
        put16(directory, flags);
        put16(directory, entry.claimedMethod.value_or(method));
        put32(directory, 0);  // time and date
        put32(directory, entry.claimedCrc.value_or(crc));
        put32(directory, layout.zip64 ? kMax32 : compressedSize);
        put32(directory, layout.zip64 ? kMax32 : claimedSize);
        put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        put16(directory, static_cast<std::uint32_t>(centralExtra.size()));
        put16(directory, 0);  // comment length
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, layout.zip64 ? kMax32 : claimedOffset);
        directory += entry.name + centralExtra;
    }

    std::uint32_t directoryOffset = static_cast<std::uint32_t>(file.size());
    std::uint32_t directorySize = static_cast<std::uint32_t>(directory.size());
    std::uint32_t count = static_cast<std::uint32_t>(entries.size());
    file += directory;
    if (layout.zip64) {
        std::uint64_t recordOffset = file.size();
        put32(file, 0x06064b50);
        put64(file, 44);  // the record's size after this field
        put16(file, 45);
        put16(file, 45);
        put32(file, 0);  // this disk
        put32(file, 0);  // the directory's disk
        put64(file, count);
        put64(file, count);
        put64(file, layout.claimedDirectorySize.value_or(directorySize));
        put64(file, layout.claimedDirectoryOffset.value_or(directoryOffset));
        put32(file, 0x07064b50);
        put32(file, 0);  // the Zip64 end record's disk
        put64(file, recordOffset);
        put32(file, 1);  // disks
    }
    put32(file, 0x06054b50);
    put16(file, 0);  // this disk
    put16(file, 0);  // the directory's disk
    put16(file, layout.zip64 ? kMax16 : count);
    put16(file, layout.zip64 ? kMax16 : count);
    put32(file, layout.zip64 ? kMax32 : layout.claimedDirectorySize.value_or(directorySize));
    put32(file, layout.zip64 ? kMax32 : layout.claimedDirectoryOffset.value_or(directoryOffset));
    put16(file, static_cast<std::uint32_t>(layout.comment.size()));
    file += layout.comment;
    return layout.stub + file;
}
