#include "tools/pe_resources.h"

namespace packer {

namespace {

constexpr char kDamaged[] = "damaged Windows executable: ";
constexpr char kNoRoom[] = "cannot add a section to this Windows executable: ";

bool parseImageOrSayDamaged(const Bytes& file, PeImage& image, std::string& error)
{
    std::string reason;
    if (!parsePeImage(file, image, reason)) {
        error = kDamaged + reason;
        return false;
    }
    return true;
}

bool readResourcesOf(const Bytes& file, const PeImage& image, std::vector<Resource>& resources, std::string& error)
{
    DataDirectory directory = dataDirectory(file, image, kResourceDirectory);
    if (directory.address == 0 && directory.size == 0) {
        resources.clear();
        return true;
    }
    std::string reason;
    if (!readResourceTree(file, image, directory.address, resources, reason)) {
        error = kDamaged + reason;
        return false;
    }
    return true;
}

// True when the last section is a resource section that can go: the tree
// starts it (so it is no merged section holding other data too) and its
// data ends the file, after every other section's, so that cutting the file
// where it starts takes nothing else and nothing after it would have to move.
bool endsWithResourceSection(const Bytes& file, const PeImage& image)
{
    if (image.sections.empty()) {
        return false;
    }
    const PeSection& last = image.sections.back();
    PeImage others = image;
    others.sections.pop_back();
    return last.name == kResourceSection &&
           dataDirectory(file, image, kResourceDirectory).address == last.virtualAddress &&
           std::size_t{last.rawPointer} + last.rawSize == file.size() && endOfImageData(others) <= last.rawPointer;
}

}  // namespace

bool readPeResources(const Bytes& file, std::vector<Resource>& resources, std::string& error)
{
    PeImage image;
    if (!parseImageOrSayDamaged(file, image, error)) {
        return false;
    }
    return readResourcesOf(file, image, resources, error);
}

bool writePeResources(const Bytes& file, const std::vector<Resource>& additions, Bytes& output, std::string& error)
{
    std::vector<Resource> resources;
    if (!readPeResources(file, resources, error)) {
        return false;
    }
    for (const Resource& addition : additions) {
        putResource(resources, addition);
    }
    bool signatureRemoved = false;
    return replacePeResources(file, std::move(resources), output, signatureRemoved, error);
}

bool replacePeResources(const Bytes& file, std::vector<Resource> resources, Bytes& output, bool& signatureRemoved,
                        std::string& error)
{
    PeImage image;
    if (!parseImageOrSayDamaged(file, image, error)) {
        return false;
    }
    if (image.dataDirectoryCount <= kResourceDirectory) {
        error = std::string(kNoRoom) + "its headers have no entry for a resource directory";
        return false;
    }
    if (image.sectionAlignment < kPageSize) {
        // Such an image is mapped as the file lies: a new section would have
        // to start at the same offset in the file as in memory.
        error = std::string(kNoRoom) + "its sections are aligned below the page size";
        return false;
    }
    // A signature lies at the end of the file, outside every section; it
    // would no longer match, and a new section must not follow it.
    DataDirectory certificate = dataDirectory(file, image, kCertificateDirectory);
    if (certificate.size != 0 && certificate.address < endOfImageData(image)) {
        error = std::string(kDamaged) + "its certificate table overlaps its headers or sections";
        return false;
    }
    Bytes packed = file;
    if (certificate.size != 0) {
        if (std::uint64_t{certificate.address} + certificate.size == packed.size()) {
            packed.resize(certificate.address);
        }
        setDataDirectory(packed, image, kCertificateDirectory, DataDirectory{});
    }
    if (endsWithResourceSection(packed, image)) {
        removeLastSection(packed, image);
    }
    for (std::size_t n = 0; n < image.sections.size(); ++n) {
        if (image.sections[n].name == kResourceSection) {
            renameSection(packed, image, n, kSupersededResourceSection);
        }
    }
    std::uint32_t address = nextSectionAddress(image);
    Bytes tree = buildResourceTree(std::move(resources), address);
    std::string reason;
    if (!appendSection(packed, image, kResourceSection, tree, reason)) {
        error = kNoRoom + reason;
        return false;
    }
    setDataDirectory(packed, image, kResourceDirectory,
                     DataDirectory{address, static_cast<std::uint32_t>(tree.size())});
    updateChecksum(packed, image);
    output = std::move(packed);
    signatureRemoved = certificate.size != 0;
    return true;
}

}  // namespace packer
