#include "platform/raw_resource.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/files.h"
#include "platform/portable/resource_payload.h"

// This build's executables carry their raw-data resources as a payload at
// the end of the file (see resource_payload.h). The launcher asks at every
// start, so an executable without one costs a single read of its last bytes.

namespace platform {

bool loadRawResource(std::uint16_t id, std::vector<std::uint8_t>& bytes)
{
    FileHandle file = openFileForReading("/proc/self/exe");
    std::uint64_t fileSize = 0;
    if (!file || !platform::fileSize(file, fileSize)) {
        return false;
    }
    std::uint8_t tail[portable::kPayloadTrailerSize];
    portable::PayloadTrailer trailer;
    if (fileSize < sizeof tail || readFileAt(file, fileSize - sizeof tail, tail, sizeof tail) != sizeof tail ||
        !portable::parsePayloadTrailer(tail, fileSize, trailer)) {
        return false;
    }
    std::vector<std::uint8_t> raw(trailer.entriesSize);
    std::uint64_t start = fileSize - sizeof tail - raw.size();
    std::vector<portable::PayloadEntry> entries;
    if (readFileAt(file, start, raw.data(), raw.size()) != raw.size() ||
        !portable::parsePayloadEntries(raw.data(), trailer, entries)) {
        return false;
    }
    auto found = std::find_if(entries.begin(), entries.end(),
                              [id](const portable::PayloadEntry& entry) { return entry.id == id; });
    if (found == entries.end()) {
        return false;
    }
    bytes = std::move(found->bytes);
    return true;
}

}  // namespace platform
