#include "packer/fuzz_findings.h"

#include <string>

#include "packer/synthetic_pe.h"
#include "tools/pe_resources.h"

namespace synthetic {

namespace {

using packer::Bytes;
using packer::write32;

constexpr bool kPe32 = false;

void setDataDirectory(Bytes& file, bool pe32Plus, std::size_t index, std::uint32_t address, std::uint32_t size)
{
    write32(file, dataDirectory(pe32Plus, index), address);
    write32(file, dataDirectory(pe32Plus, index) + 4, size);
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
        // The new section was placed and padded to 256 MiB each.
        {"fileAlignmentOf256MiB", withFileAlignmentOf256MiB(), "its file alignment is not from 512 bytes to 64 KiB"},
    };
}

}  // namespace synthetic
