// The packer over any file handed to it as a launcher: it either refuses
// with one line's reason and writes nothing, or writes a launcher from which
// the configuration reads back as the launcher itself reads it, with the
// input's other resources kept.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/portable/embedded_configuration_resources.h"
#include "platform/portable/resource_payload.h"
#include "tools/embedded_configuration.h"
#include "tools/launcher_file.h"
#include "tools/pe_image.h"
#include "tools/pe_resources.h"

namespace {

using packer::Bytes;
using packer::RawResource;
using packer::Resource;
using packer::ResourceKey;
using platform::portable::kConfigurationResource;
using platform::portable::kPassPhraseResource;

const std::string kUpgradeCode = "{8D3A2F8C-1B6E-4C5D-9A7F-2E4B6C8D0A1F}";
const std::u16string kIniText = u"[Application]\r\nMain Class=Hello\r\n";

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "packer: %s\n", what);
    std::abort();
}

const packer::EncipheredConfiguration& enciphered()
{
    static const packer::EncipheredConfiguration configuration = [] {
        packer::EncipheredConfiguration result;
        std::string error;
        if (!packer::encipherConfiguration(kIniText, kUpgradeCode, "pass", result, error)) {
            broken("cannot encipher the configuration");
        }
        return result;
    }();
    return configuration;
}

// The raw-data resources as the launcher finds them in its own file: a
// Linux launcher reads the payload's trailer from its last bytes, then the
// entries before it.
std::vector<RawResource> launcherResourcesOfElf(const Bytes& file)
{
    using namespace platform::portable;
    PayloadTrailer trailer;
    std::vector<PayloadEntry> entries;
    if (file.size() < kPayloadTrailerSize ||
        !parsePayloadTrailer(file.data() + file.size() - kPayloadTrailerSize, file.size(), trailer) ||
        !parsePayloadEntries(file.data() + file.size() - kPayloadTrailerSize - trailer.entriesSize, trailer,
                             entries)) {
        broken("the launcher finds no payload in the packed file");
    }
    std::vector<RawResource> resources;
    for (PayloadEntry& entry : entries) {
        resources.push_back(RawResource{entry.id, std::move(entry.bytes)});
    }
    return resources;
}

bool isKey(const Resource& resource, std::uint16_t id)
{
    return resource.type == ResourceKey::number(packer::kRawDataType) && resource.name == ResourceKey::number(id) &&
           resource.language == ResourceKey::number(0);
}

bool sameKeys(const Resource& left, const Resource& right)
{
    return left.type == right.type && left.name == right.name && left.language == right.language;
}

bool inOrder(const Resource& left, const Resource& right)
{
    if (!(left.type == right.type)) {
        return packer::canonicallyBefore(left.type, right.type);
    }
    if (!(left.name == right.name)) {
        return packer::canonicallyBefore(left.name, right.name);
    }
    return packer::canonicallyBefore(left.language, right.language);
}

// A Windows launcher finds a resource by searching each directory of the
// tree, which must therefore be in the system's order, each key once.
std::vector<RawResource> launcherResourcesOfPe(const Bytes& file, const Bytes& input)
{
    std::vector<Resource> all;
    std::string error;
    if (!packer::readPeResources(file, all, error)) {
        broken("the packed file's resources cannot be read");
    }
    for (std::size_t n = 1; n < all.size(); ++n) {
        if (!inOrder(all[n - 1], all[n])) {
            broken("the packed file's resource tree is not in the system's order");
        }
    }
    // Every resource of the input but the two written stays as it was.
    std::vector<Resource> before;
    if (packer::readPeResources(input, before, error)) {
        for (const Resource& old : before) {
            if (isKey(old, kConfigurationResource) || isKey(old, kPassPhraseResource)) {
                continue;
            }
            auto kept = std::find_if(all.begin(), all.end(), [&old](const Resource& r) { return sameKeys(r, old); });
            if (kept == all.end() || kept->data != old.data || kept->codePage != old.codePage) {
                broken("packing lost or changed a resource of the input");
            }
        }
    }
    packer::PeImage image;
    if (!packer::parsePeImage(file, image, error) ||
        packer::read32(file, image.optionalHeaderOffset + 64) != packer::computeChecksum(file, image)) {
        broken("the packed file's headers do not hold or its checksum is wrong");
    }
    std::vector<RawResource> raw;
    for (const Resource& resource : all) {
        for (std::uint16_t id : {kConfigurationResource, kPassPhraseResource}) {
            if (isKey(resource, id)) {
                raw.push_back(RawResource{id, resource.data});
            }
        }
    }
    return raw;
}

void checkCarriesTheConfiguration(const std::vector<RawResource>& resources)
{
    auto bytesOf = [&resources](std::uint16_t id) {
        if (std::count_if(resources.begin(), resources.end(), [id](const RawResource& r) { return r.id == id; }) !=
            1) {
            broken("the packed file does not hold each resource of the configuration once");
        }
        return std::find_if(resources.begin(), resources.end(), [id](const RawResource& r) { return r.id == id; })
            ->bytes;
    };
    packer::EncipheredConfiguration found{bytesOf(kConfigurationResource), bytesOf(kPassPhraseResource)};
    std::u16string text;
    std::string error;
    if (found.configuration != enciphered().configuration || found.passPhrase != enciphered().passPhrase ||
        !packer::decipherConfiguration(found, kUpgradeCode, text, error) || text != kIniText) {
        broken("the packed file does not carry the configuration");
    }
}

void checkPacked(const Bytes& input, const Bytes& output)
{
    std::vector<RawResource> read;
    std::string error;
    if (!packer::readRawResources(output, read, error)) {
        broken("the packer cannot read what it wrote");
    }
    switch (packer::launcherKindOf(output)) {
    case packer::LauncherKind::elf:
        if (!std::equal(input.begin(), input.begin() + std::min(input.size(), output.size()), output.begin()) &&
            packer::launcherKindOf(input) == packer::LauncherKind::elf) {
            // The body before any payload must stay; a payload may be replaced.
            std::size_t body = 0;
            std::vector<platform::portable::PayloadEntry> entries;
            if (!platform::portable::splitPayload(input, body, entries) ||
                !std::equal(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(body), output.begin())) {
                broken("packing changed the executable before its payload");
            }
        }
        checkCarriesTheConfiguration(launcherResourcesOfElf(output));
        break;
    case packer::LauncherKind::pe:
        checkCarriesTheConfiguration(launcherResourcesOfPe(output, input));
        break;
    case packer::LauncherKind::unknown:
        broken("the packer wrote no launcher");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);
    const std::vector<RawResource> configuration{{kConfigurationResource, enciphered().configuration},
                                                 {kPassPhraseResource, enciphered().passPhrase}};
    const Bytes untouched{'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd'};
    Bytes output = untouched;
    std::string error;
    if (!packer::writeRawResources(input, configuration, output, error)) {
        // tarn-pack prints it as one line after "tarn-pack: <file>: ".
        if (error.empty() || error.find_first_of("\r\n") != std::string::npos) {
            broken("a refusal does not give one line's reason");
        }
        if (output != untouched) {
            broken("a refusal wrote an output");
        }
        return 0;
    }
    checkPacked(input, output);
    // The packed launcher packs again to the same file.
    Bytes again;
    if (!packer::writeRawResources(output, configuration, again, error) || again != output) {
        broken("packing the packed launcher again gives another file");
    }
    return 0;
}
