#include "vmhost/zip_entry.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "platform/portable/little_endian.h"

namespace {

using Offset = std::uint64_t;

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;

constexpr std::size_t kEndSize = 22;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;

constexpr std::uint16_t kZip64ExtraId = 0x0001;
constexpr std::uint32_t kZip64Marker32 = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Marker16 = 0xFFFF;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

constexpr std::size_t kInflateChunk = 16 * 1024;

using platform::portable::little16;
using platform::portable::little32;
using platform::portable::little64;

// `offset` + `count` when that stays within `limit`, without overflow.
bool addWithin(Offset offset, Offset count, Offset limit, Offset& sum)
{
    if (offset > limit || count > limit - offset) {
        return false;
    }
    sum = offset + count;
    return true;
}

// The file's bytes by position, every read checked against its size. Reads
// go through a window of the file: the central directory's records are a
// few dozen bytes each, and a system call for each would cost more than
// the records.
class ZipBytes {
public:
    explicit ZipBytes(const std::string& path) : file_(platform::openFileForReading(path))
    {
        std::uint64_t size = 0;
        if (file_ && platform::fileSize(file_, size)) {
            size_ = size;
        }
    }

    Offset size() const { return size_; }

    // Moves to `offset`; false when it lies beyond the end.
    bool seek(Offset offset)
    {
        if (offset > size_) {
            return false;
        }
        position_ = offset;
        return true;
    }

    // The next `count` bytes; false when the file ends before.
    bool read(void* bytes, std::size_t count)
    {
        Offset end;
        if (!addWithin(position_, count, size_, end) || !copy(position_, static_cast<unsigned char*>(bytes), count)) {
            return false;
        }
        position_ = end;
        return true;
    }

    bool readAt(Offset offset, void* bytes, std::size_t count) { return seek(offset) && read(bytes, count); }

    bool skip(std::size_t count)
    {
        Offset end;
        if (!addWithin(position_, count, size_, end)) {
            return false;
        }
        position_ = end;
        return true;
    }

private:
    static constexpr std::size_t kWindowSize = 8 * 1024;

    // The `count` bytes at `offset`, which lie within the file's size: from
    // the window when it holds them, else from a window read at `offset`; a
    // read of a window's size or more goes to the file directly.
    bool copy(Offset offset, unsigned char* bytes, std::size_t count)
    {
        if (count == 0) {
            return true;
        }
        if (count >= kWindowSize) {
            return platform::readFileAt(file_, offset, bytes, count) == count;
        }
        bool inWindow = offset >= windowStart_ && offset - windowStart_ <= windowLength_
                        && count <= windowLength_ - (offset - windowStart_);
        if (!inWindow) {
            window_.resize(kWindowSize);
            auto length = static_cast<std::size_t>(std::min<Offset>(kWindowSize, size_ - offset));
            windowStart_ = offset;
            windowLength_ = platform::readFileAt(file_, offset, window_.data(), length);
            if (windowLength_ < count) {
                return false;
            }
        }
        std::memcpy(bytes, window_.data() + (offset - windowStart_), count);
        return true;
    }

    platform::FileHandle file_;
    Offset size_ = 0;
    Offset position_ = 0;
    std::vector<unsigned char> window_;
    Offset windowStart_ = 0;
    std::size_t windowLength_ = 0;
};

// Where the central directory lies: its entries fill [start, end), and the
// entries' local offsets count from `base`. The base is not always 0: like
// the JDK's zip reader, this one takes the directory to end where the end
// record starts, so a zip file with bytes before it (a stub) still reads.
struct CentralDirectory {
    Offset start = 0;
    Offset end = 0;
    Offset base = 0;
};

// The end of central directory record: the last one in the final
// `tailLimit` bytes whose comment reaches exactly the end of the file.
bool findEndRecordIn(ZipBytes& file, Offset tailLimit, Offset& position, unsigned char (&record)[kEndSize])
{
    Offset tailSize = std::min<Offset>(file.size(), tailLimit);
    if (tailSize < kEndSize) {
        return false;
    }
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    Offset tailStart = file.size() - tailSize;
    if (!file.readAt(tailStart, tail.data(), tail.size())) {
        return false;
    }
    for (std::size_t at = tail.size() - kEndSize + 1; at-- > 0;) {
        const unsigned char* candidate = tail.data() + at;
        if (little32(candidate) == kEndSignature && at + kEndSize + little16(candidate + 20) == tail.size()) {
            position = tailStart + at;
            std::memcpy(record, candidate, kEndSize);
            return true;
        }
    }
    return false;
}

// The Zip64 end record's directory size and offset, when its locator sits
// right before the end record; `recordPosition` is where that record starts.
bool readZip64End(ZipBytes& file, Offset endPosition, Offset& recordPosition, Offset& size, Offset& offset)
{
    if (endPosition < kZip64LocatorSize + kZip64EndSize) {
        return false;
    }
    unsigned char locator[kZip64LocatorSize];
    Offset locatorPosition = endPosition - kZip64LocatorSize;
    if (!file.readAt(locatorPosition, locator, sizeof locator) || little32(locator) != kZip64LocatorSignature) {
        return false;
    }
    recordPosition = little64(locator + 8);
    unsigned char record[kZip64EndSize];
    if (recordPosition > locatorPosition - kZip64EndSize
        || !file.readAt(recordPosition, record, sizeof record) || little32(record) != kZip64EndSignature) {
        return false;
    }
    size = little64(record + 40);
    offset = little64(record + 48);
    return true;
}

// The end record in the final 64 KiB and 22 bytes. JARs seldom carry a
// comment, so a short tail is read first: a long class path costs a small
// read per JAR, not 64 KiB.
bool findEndRecord(ZipBytes& file, Offset& position, unsigned char (&record)[kEndSize])
{
    constexpr Offset kShortTail = 1024;
    return findEndRecordIn(file, kShortTail, position, record)
           || (file.size() > kShortTail && findEndRecordIn(file, kEndSize + kMaxCommentSize, position, record));
}

bool locateCentralDirectory(ZipBytes& file, CentralDirectory& directory)
{
    Offset endPosition;
    unsigned char end[kEndSize];
    if (!findEndRecord(file, endPosition, end)) {
        return false;
    }
    Offset size = little32(end + 12);
    Offset offset = little32(end + 16);
    directory.end = endPosition;
    // The 32-bit record says "see the Zip64 record" by its fields' maximum
    // values; otherwise its own numbers hold, as the JDK reads them.
    if (little16(end + 10) == kZip64Marker16 || size == kZip64Marker32 || offset == kZip64Marker32) {
        Offset recordPosition, size64, offset64;
        if (readZip64End(file, endPosition, recordPosition, size64, offset64)) {
            directory.end = recordPosition;
            size = size64;
            offset = offset64;
        }
    }
    if (size > directory.end || offset > directory.end - size) {
        return false;
    }
    directory.start = directory.end - size;
    directory.base = directory.start - offset;
    return true;
}

// What the central directory says about one entry.
struct EntryRecord {
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    Offset compressedSize = 0;
    Offset size = 0;
    Offset localOffset = 0;
};

// Replaces the record's 32-bit values that are at their maximum with those
// of its Zip64 extra field, which holds just those, in this order.
bool applyZip64Extra(const std::vector<unsigned char>& extra, EntryRecord& entry)
{
    std::size_t at = 0;
    while (extra.size() - at >= 4) {
        std::uint16_t id = little16(&extra[at]);
        std::size_t length = little16(&extra[at + 2]);
        at += 4;
        if (length > extra.size() - at) {
            return false;
        }
        if (id == kZip64ExtraId) {
            const unsigned char* field = &extra[at];
            std::size_t left = length;
            for (Offset* value : {&entry.size, &entry.compressedSize, &entry.localOffset}) {
                if (*value != kZip64Marker32) {
                    continue;
                }
                if (left < 8) {
                    return false;
                }
                *value = little64(field);
                field += 8;
                left -= 8;
            }
            return true;
        }
        at += length;
    }
    return true;
}

// The central directory's record of the first entry called `name`. The JDK
// would take the last of two such entries; a fat JAR's whole directory is not
// worth reading on every start for that.
bool findEntry(ZipBytes& file, const CentralDirectory& directory, const std::string& name, EntryRecord& entry)
{
    if (!file.seek(directory.start)) {
        return false;
    }
    std::string entryName;
    Offset position = directory.start;
    while (position < directory.end) {
        unsigned char header[kCentralSize];
        Offset next;
        if (!addWithin(position, kCentralSize, directory.end, next) || !file.read(header, sizeof header)
            || little32(header) != kCentralSignature) {
            return false;
        }
        std::size_t nameLength = little16(header + 28);
        std::size_t extraLength = little16(header + 30);
        std::size_t commentLength = little16(header + 32);
        if (!addWithin(next, nameLength + extraLength + commentLength, directory.end, next)) {
            return false;
        }
        position = next;
        if (nameLength != name.size()) {
            if (!file.skip(nameLength + extraLength + commentLength)) {
                return false;
            }
            continue;
        }
        entryName.resize(nameLength);
        if (!file.read(&entryName[0], nameLength)) {
            return false;
        }
        if (entryName != name) {
            if (!file.skip(extraLength + commentLength)) {
                return false;
            }
            continue;
        }
        std::vector<unsigned char> extra(extraLength);
        if (!file.read(extra.data(), extra.size())) {
            return false;
        }
        entry.flags = little16(header + 8);
        entry.method = little16(header + 10);
        entry.crc = little32(header + 16);
        entry.compressedSize = little32(header + 20);
        entry.size = little32(header + 24);
        entry.localOffset = little32(header + 42);
        return applyZip64Extra(extra, entry);
    }
    return false;
}

// Where the entry's data starts: after its local header, whose name and
// extra field may differ in length from the central directory's.
bool locateData(ZipBytes& file, const CentralDirectory& directory, const EntryRecord& entry, Offset& dataStart)
{
    Offset headerPosition;
    unsigned char header[kLocalSize];
    if (!addWithin(directory.base, entry.localOffset, file.size(), headerPosition)
        || !file.readAt(headerPosition, header, sizeof header) || little32(header) != kLocalSignature) {
        return false;
    }
    Offset dataEnd;
    return addWithin(headerPosition, kLocalSize + little16(header + 26) + little16(header + 28), file.size(),
                     dataStart)
        && addWithin(dataStart, entry.compressedSize, file.size(), dataEnd);
}

// Frees the inflate state however the inflation ends.
class Inflation {
public:
    Inflation() { ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK; }
    ~Inflation()
    {
        if (ready_) {
            inflateEnd(&stream_);
        }
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    bool ready() const { return ready_; }
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
    bool ready_ = false;
};

// Inflates the raw deflate stream at the file's current position into
// exactly `data.size()` bytes. An output that would grow beyond them, or a
// stream that ends before them or runs past its compressed size, is damage.
bool inflateData(ZipBytes& file, Offset compressedSize, std::string& data)
{
    Inflation inflation;
    if (!inflation.ready()) {
        return false;
    }
    z_stream& stream = inflation.stream();
    // One byte of room beyond the declared size shows an output that lies.
    std::vector<unsigned char> output(data.size() + 1);
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    std::vector<unsigned char> input(kInflateChunk);
    Offset inputLeft = compressedSize;
    for (;;) {
        if (stream.avail_in == 0) {
            if (inputLeft == 0) {
                return false;
            }
            std::size_t chunk = static_cast<std::size_t>(std::min<Offset>(inputLeft, input.size()));
            if (!file.read(input.data(), chunk)) {
                return false;
            }
            inputLeft -= chunk;
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(chunk);
        }
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            break;
        }
        if (result != Z_OK || stream.avail_out == 0) {
            return false;
        }
    }
    if (stream.total_out != data.size()) {
        return false;
    }
    std::memcpy(&data[0], output.data(), data.size());
    return true;
}

}  // namespace

bool readZipEntry(const std::string& zipPath, const std::string& name, std::size_t sizeLimit, std::string& content)
{
    ZipBytes file(zipPath);
    CentralDirectory directory;
    EntryRecord entry;
    Offset dataStart;
    if (!locateCentralDirectory(file, directory) || !findEntry(file, directory, name, entry)
        || (entry.flags & kEncryptedFlag) != 0 || entry.size > sizeLimit
        || entry.size >= std::numeric_limits<uInt>::max()
        || !locateData(file, directory, entry, dataStart) || !file.seek(dataStart)) {
        return false;
    }
    std::string data(static_cast<std::size_t>(entry.size), '\0');
    if (entry.method == kStored) {
        if (entry.compressedSize != entry.size || !file.read(&data[0], data.size())) {
            return false;
        }
    } else if (entry.method == kDeflated) {
        if (!inflateData(file, entry.compressedSize, data)) {
            return false;
        }
    } else {
        return false;
    }
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    if (crc != entry.crc) {
        return false;
    }
    content.swap(data);
    return true;
}
