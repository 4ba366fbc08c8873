#include "packer/fuzz_findings.h"

#include <string>

#include "packer/synthetic_pe.h"
#include "tools/pe_resources.h"

namespace synthetic {

namespace {

using packer::Bytes;
using packer::write16;
using packer::write32;

constexpr bool kPe32 = false;
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::uint32_t kResourceRva = 0x2000;
constexpr std::uint32_t kResourceOffset = 0x400;

void setDataDirectory(Bytes& file, bool pe32Plus, std::size_t index, std::uint32_t address, std::uint32_t size)
{
    write32(file, dataDirectory(pe32Plus, index), address);
    write32(file, dataDirectory(pe32Plus, index) + 4, size);
}

std::size_t putDirectory(Bytes& tree, std::size_t at, std::uint16_t named, std::uint16_t numbered)
{
    write16(tree, at + 12, named);
    write16(tree, at + 14, numbered);
    return at + 16;
}

Bytes withSectionPastFourGiB()
{
    Bytes file = syntheticPe(kPe32);
    addSection(file, kPe32, ".data", 0x2000, 0xFFFFFD4F, 0x400, Bytes(0x200, 0));
    return file;
}

Bytes withCertificateInTheHeaders()
{
    Bytes file = syntheticPe(kPe32);
    setDataDirectory(file, kPe32, packer::kCertificateDirectory, 0x10, 0x3F0);
    return file;
}

// A packed image whose resource section's header then says that its data
// starts the file and runs to its end.
Bytes withResourceSectionSpanningTheFile()
{
    Bytes packed;
    std::string error;
    packer::Resource configuration{packer::ResourceKey::number(packer::kRawDataType), packer::ResourceKey::number(8000),
                                   packer::ResourceKey::number(0), 0, Bytes{'x'}};
    packer::writePeResources(syntheticPe(kPe32), {configuration}, packed, error);
    std::size_t header = sectionTable(kPe32) + 40;
    write32(packed, header + 16, static_cast<std::uint32_t>(packed.size()));
    write32(packed, header + 20, 0);
    return packed;
}

Bytes withFileAlignmentOf256MiB()
{
    Bytes file = syntheticPe(kPe32);
    write32(file, kOptionalHeader + 36, 0x10000000);
    return file;
}

}  // namespace

std::vector<FuzzFinding> fuzzFindings()
{
    return {
        // The next free address wrapped to that of this section.
        {"sectionEndsPastFourGiB", withSectionPastFourGiB(), "its section 2 does not fit below 4 GiB"},
        // The image was cut at the certificate's address, inside the headers.
        {"certificateInTheHeaders", withCertificateInTheHeaders(),
         "its certificate table overlaps its headers or sections"},
        // Dropping that section cut the file to nothing.
        {"resourceSectionSpansTheFile", withResourceSectionSpanningTheFile(),
         "the data of its section 2 overlaps its headers"},
        // 50,000 copies of 60 KB from a 62 KB file.
        {"resourceTreeFansOut", fanOutImage(kPe32, 50, 50, 20, 60 * 1024),
         "its resource tree refers to more bytes than the file holds"},
        // The new section was placed and padded to 256 MiB each.
        {"fileAlignmentOf256MiB", withFileAlignmentOf256MiB(), "its file alignment is not from 512 bytes to 64 KiB"},
    };
}

Bytes fanOutImage(bool pe32Plus, std::uint16_t types, std::uint16_t names, std::uint16_t languages,
                  std::size_t dataSize, std::uint16_t nameLength)
{
    std::size_t nameDirectory = 16 + 8 * std::size_t{types};
    std::size_t languageDirectory = nameDirectory + 16 + 8 * std::size_t{names};
    std::size_t dataEntry = languageDirectory + 16 + 8 * std::size_t{languages};
    std::size_t name = dataEntry + 16;
    std::size_t data = (name + 2 + 2 * std::size_t{nameLength} + 7) / 8 * 8;
    Bytes tree((data + dataSize + 0x1FF) / 0x200 * 0x200, 0);

    std::size_t entry = putDirectory(tree, 0, 0, types);
    for (std::uint16_t n = 0; n < types; ++n, entry += 8) {
        write32(tree, entry, n + 1u);
        write32(tree, entry + 4, kHighBit | static_cast<std::uint32_t>(nameDirectory));
    }
    entry = nameLength != 0 ? putDirectory(tree, nameDirectory, names, 0) : putDirectory(tree, nameDirectory, 0, names);
    for (std::uint16_t n = 0; n < names; ++n, entry += 8) {
        write32(tree, entry, nameLength != 0 ? kHighBit | static_cast<std::uint32_t>(name) : n + 1u);
        write32(tree, entry + 4, kHighBit | static_cast<std::uint32_t>(languageDirectory));
    }
    entry = putDirectory(tree, languageDirectory, 0, languages);
    for (std::uint16_t n = 0; n < languages; ++n, entry += 8) {
        write32(tree, entry, n);
        write32(tree, entry + 4, static_cast<std::uint32_t>(dataEntry));
    }
    write32(tree, dataEntry, kResourceRva + static_cast<std::uint32_t>(data));
    write32(tree, dataEntry + 4, static_cast<std::uint32_t>(dataSize));
    write16(tree, name, nameLength);
    for (std::uint16_t n = 0; n < nameLength; ++n) {
        write16(tree, name + 2 + 2 * n, u'N');
    }

    Bytes file = syntheticPe(pe32Plus);
    addSection(file, pe32Plus, ".rsrc", kResourceRva, static_cast<std::uint32_t>(tree.size()), kResourceOffset, tree);
    setDataDirectory(file, pe32Plus, packer::kResourceDirectory, kResourceRva, static_cast<std::uint32_t>(tree.size()));
    return file;
}

}  // namespace synthetic
