// The packer's readers of the product's face: an icon file and a version
// information text. Whatever they take is written into a small Windows
// executable as the packer writes it, and must read back as it went in:
// the shown group lists every image with its sizes and bytes, the version
// resource gives back the numbers, language and strings. A refusal gives
// one line's reason and leaves its output untouched.
//
// The input is an icon file, then optionally the separator line below and
// a version information text; without the separator the whole input is
// tried as both.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "packer/synthetic_pe.h"
#include "tools/face_resources.h"
#include "tools/icon_resources.h"
#include "tools/pe_resources.h"

namespace {

using packer::Bytes;
using packer::Resource;
using packer::ResourceKey;

constexpr std::string_view kSeparator = "\n--version-info--\n";

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "face: %s\n", what);
    std::abort();
}

void checkOneLine(const std::string& error)
{
    if (error.empty() || error.find_first_of("\r\n") != std::string::npos) {
        broken("a refusal does not give one line's reason");
    }
}

const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type, std::uint16_t id)
{
    for (const Resource& resource : resources) {
        if (resource.type == ResourceKey::number(type) && resource.name == ResourceKey::number(id)) {
            return &resource;
        }
    }
    return nullptr;
}

void checkIcon(const std::vector<Resource>& resources, const std::vector<packer::IconImage>& images)
{
    const Resource* group = packer::shownIconGroup(resources);
    std::vector<packer::IconGroupEntry> entries;
    std::string error;
    if (group == nullptr || !packer::readIconGroup(group->data, entries, error) || entries.size() != images.size()) {
        broken("the shown group does not list the icon's images");
    }
    for (std::size_t n = 0; n < images.size(); ++n) {
        const packer::IconImage& image = images[n];
        const packer::IconGroupEntry& entry = entries[n];
        if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256) {
            broken("the icon reader took an image of a size out of range");
        }
        if (entry.width != image.width || entry.height != image.height || entry.colourCount != image.colourCount ||
            entry.planes != image.planes || entry.bitCount != image.bitCount || entry.bytes != image.data.size()) {
            broken("a group entry does not describe its image");
        }
        const Resource* written = findResource(resources, packer::kIconResourceType, entry.id);
        if (written == nullptr || written->data != image.data) {
            broken("a group entry does not lead to its image");
        }
    }
}

void checkVersion(const std::vector<Resource>& resources, const packer::VersionInfo& info)
{
    const Resource* written = findResource(resources, packer::kVersionResourceType, 1);
    packer::VersionInfo read;
    std::string error;
    if (written == nullptr || !(written->language == ResourceKey::number(info.language)) ||
        !packer::readVersionResource(written->data, read, error)) {
        broken("the version resource does not read back");
    }
    if (read.fileVersion != info.fileVersion || read.productVersion != info.productVersion ||
        read.language != info.language || read.strings.size() != info.strings.size()) {
        broken("the version resource's numbers, language or strings differ");
    }
    for (std::size_t n = 0; n < read.strings.size(); ++n) {
        if (read.strings[n].name != info.strings[n].name || read.strings[n].value != info.strings[n].value) {
            broken("a version string reads back otherwise");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t separator = all.find(kSeparator);
    std::string_view iconPart = separator == std::string_view::npos ? all : all.substr(0, separator);
    std::string_view versionPart =
        separator == std::string_view::npos ? all : all.substr(separator + kSeparator.size());

    packer::Face face;
    std::vector<packer::IconImage> images(1);
    std::string error;
    if (packer::readIconFile(Bytes(iconPart.begin(), iconPart.end()), images, error)) {
        face.icon = images;
    } else {
        checkOneLine(error);
        if (images.size() != 1 || !images[0].data.empty()) {
            broken("a refused icon file changed the images");
        }
    }
    packer::VersionInfo info;
    info.language = 0xABCD;
    error.clear();
    if (packer::parseVersionInfoText(Bytes(versionPart.begin(), versionPart.end()), info, error)) {
        face.versionInfo = info;
    } else {
        checkOneLine(error);
        if (error.compare(0, 5, "line ") != 0 || info.language != 0xABCD) {
            broken("a refused version text does not name its line or changed the information");
        }
    }
    if (!face.icon && !face.versionInfo) {
        return 0;
    }

    static const Bytes launcher = synthetic::syntheticPe(true);
    std::vector<Resource> resources;
    if (!packer::readPeResources(launcher, resources, error) || !packer::putFace(resources, face, error)) {
        broken("the face does not go into the launcher");
    }
    Bytes packed;
    bool signatureRemoved = true;
    if (!packer::replacePeResources(launcher, resources, packed, signatureRemoved, error) || signatureRemoved) {
        broken("the packer cannot write the face");
    }
    std::vector<Resource> read;
    if (!packer::readPeResources(packed, read, error)) {
        broken("the packer cannot read what it wrote");
    }
    if (face.icon) {
        checkIcon(read, *face.icon);
    }
    if (face.versionInfo) {
        checkVersion(read, *face.versionInfo);
    }
    // Packed again with the same face, it stays the same file.
    Bytes again;
    if (!packer::putFace(read, face, error) ||
        !packer::replacePeResources(packed, read, again, signatureRemoved, error) ||
        again != packed) {
        broken("packing the packed launcher again with the same face gives another file");
    }
    return 0;
}
