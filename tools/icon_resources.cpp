#include "tools/icon_resources.h"

#include <algorithm>
#include <set>

namespace packer {

namespace {

constexpr std::size_t kGroupHeaderSize = 6;
constexpr std::size_t kGroupEntrySize = 14;
constexpr std::uint16_t kIconDirectoryType = 1;

bool isOfType(const Resource& resource, std::uint16_t type)
{
    return resource.type == ResourceKey::number(type);
}

// Ids of the images that the groups for which `select` holds list; a group
// that does not read lists none.
template <typename Select>
std::set<std::uint16_t> imagesListed(const std::vector<Resource>& resources, Select select)
{
    std::set<std::uint16_t> ids;
    for (const Resource& resource : resources) {
        std::vector<IconGroupEntry> entries;
        std::string ignored;
        if (isOfType(resource, kIconGroupResourceType) && select(resource) &&
            readIconGroup(resource.data, entries, ignored)) {
            for (const IconGroupEntry& entry : entries) {
                ids.insert(entry.id);
            }
        }
    }
    return ids;
}

// A side of 256 pixels is written as 0, as it does not fit the byte.
std::uint8_t sideByte(std::uint32_t side)
{
    return side >= kLargestIconSide ? 0 : static_cast<std::uint8_t>(side);
}

Bytes groupData(const std::vector<IconImage>& images, const std::vector<std::uint16_t>& ids)
{
    Bytes data(kGroupHeaderSize + kGroupEntrySize * images.size(), 0);
    write16(data, 2, kIconDirectoryType);
    write16(data, 4, static_cast<std::uint16_t>(images.size()));
    for (std::size_t n = 0; n < images.size(); ++n) {
        std::size_t entry = kGroupHeaderSize + kGroupEntrySize * n;
        data[entry] = sideByte(images[n].width);
        data[entry + 1] = sideByte(images[n].height);
        data[entry + 2] = images[n].colourCount;
        write16(data, entry + 4, images[n].planes);
        write16(data, entry + 6, images[n].bitCount);
        write32(data, entry + 8, static_cast<std::uint32_t>(images[n].data.size()));
        write16(data, entry + 12, ids[n]);
    }
    return data;
}

}  // namespace

bool readIconGroup(const Bytes& data, std::vector<IconGroupEntry>& entries, std::string& error)
{
    if (data.size() < kGroupHeaderSize || read16(data, 0) != 0 || read16(data, 2) != kIconDirectoryType) {
        error = "not an icon group";
        return false;
    }
    std::size_t count = read16(data, 4);
    if (!fitsIn(data.size(), kGroupHeaderSize, kGroupEntrySize * count)) {
        error = "the icon group is cut short";
        return false;
    }
    std::vector<IconGroupEntry> found;
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t entry = kGroupHeaderSize + kGroupEntrySize * n;
        found.push_back(IconGroupEntry{data[entry] == 0 ? kLargestIconSide : data[entry],
                                       data[entry + 1] == 0 ? kLargestIconSide : data[entry + 1], data[entry + 2],
                                       read16(data, entry + 4), read16(data, entry + 6), read32(data, entry + 8),
                                       read16(data, entry + 12)});
    }
    entries = std::move(found);
    return true;
}

const Resource* shownIconGroup(const std::vector<Resource>& resources)
{
    const Resource* shown = nullptr;
    for (const Resource& resource : resources) {
        if (!isOfType(resource, kIconGroupResourceType)) {
            continue;
        }
        if (shown == nullptr || canonicallyBefore(resource.name, shown->name) ||
            (resource.name == shown->name && canonicallyBefore(resource.language, shown->language))) {
            shown = &resource;
        }
    }
    return shown;
}

bool putIcon(std::vector<Resource>& resources, const std::vector<IconImage>& images, std::string& error)
{
    ResourceKey name = ResourceKey::number(1);
    ResourceKey language = ResourceKey::number(0);
    if (const Resource* shown = shownIconGroup(resources)) {
        name = shown->name;
        language = shown->language;
    }
    auto inReplacedGroup = [&name](const Resource& group) { return group.name == name; };
    std::set<std::uint16_t> replacedImages = imagesListed(resources, inReplacedGroup);
    std::set<std::uint16_t> keptImages =
        imagesListed(resources, [&](const Resource& group) { return !inReplacedGroup(group); });

    std::vector<Resource> result;
    std::set<std::uint16_t> idsInUse;
    for (const Resource& resource : resources) {
        if (isOfType(resource, kIconGroupResourceType) && inReplacedGroup(resource)) {
            continue;
        }
        if (isOfType(resource, kIconResourceType) && !resource.name.named) {
            std::uint16_t id = resource.name.id;
            if (replacedImages.count(id) != 0 && keptImages.count(id) == 0) {
                continue;
            }
            idsInUse.insert(id);
        }
        result.push_back(resource);
    }

    std::vector<std::uint16_t> ids;
    for (std::uint32_t id = 1; id <= 0xFFFF && ids.size() < images.size(); ++id) {
        if (idsInUse.count(static_cast<std::uint16_t>(id)) == 0) {
            ids.push_back(static_cast<std::uint16_t>(id));
        }
    }
    if (ids.size() < images.size()) {
        error = "the launcher has no free icon ids for " + std::to_string(images.size()) + " images";
        return false;
    }
    for (std::size_t n = 0; n < images.size(); ++n) {
        result.push_back(Resource{ResourceKey::number(kIconResourceType), ResourceKey::number(ids[n]), language, 0,
                                  images[n].data});
    }
    result.push_back(
        Resource{ResourceKey::number(kIconGroupResourceType), name, language, 0, groupData(images, ids)});
    resources = std::move(result);
    return true;
}

}  // namespace packer
