// An icon in a resource tree: each image an RT_ICON resource, and an
// RT_GROUP_ICON resource that lists them, the one Explorer shows being the
// first group in the order the system searches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/icon_file.h"
#include "tools/resource_tree.h"

namespace packer {

constexpr std::uint16_t kIconResourceType = 3;
constexpr std::uint16_t kIconGroupResourceType = 14;

// One image as a group lists it.
struct IconGroupEntry {
    std::uint32_t width = 0;  // 1 to 256
    std::uint32_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t bytes = 0;
    std::uint16_t id = 0;  // of the RT_ICON resource
};

// The entries of an RT_GROUP_ICON resource's data. False, with the reason
// in `error`, when the data is no group or is cut short; `entries` is then
// untouched.
bool readIconGroup(const Bytes& data, std::vector<IconGroupEntry>& entries, std::string& error);

// The group Explorer shows: among the RT_GROUP_ICON resources the first
// name in canonical order, in its first language. Null when there is none.
const Resource* shownIconGroup(const std::vector<Resource>& resources);

// Replaces the shown group, in every language of its name, with one group
// holding `images`, under its name and first language (id 1, language
// neutral, when there is none). Images only the replaced group used go;
// the new images take the lowest ids no remaining RT_ICON uses, so that
// putting the same images again gives the same resources. False, with the
// reason in `error`, when there are not enough free ids; `resources` is
// then untouched.
bool putIcon(std::vector<Resource>& resources, const std::vector<IconImage>& images, std::string& error);

}  // namespace packer
