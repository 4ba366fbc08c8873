// One entry of a zip file, found through the central directory and read
// whole, for the few small texts (such as a JAR's manifest) that the
// launcher reads from an archive. Every offset and size comes from the file
// and is checked against it: damaged or hostile bytes give false, never a
// crash, a hang or a large allocation.
#pragma once

#include <cstddef>
#include <string>

// The content of the entry named exactly `name` in the zip file at
// `zipPath`, stored or deflated, when it holds at most `sizeLimit` bytes
// uncompressed. False when the file cannot be read or is not a zip file, has
// no such entry, the entry is larger, encrypted or compressed another way, or
// its data does not match its sizes or CRC; `content` is then untouched.
bool readZipEntry(const std::string& zipPath, const std::string& name, std::size_t sizeLimit,
                  std::string& content);
