#include "tools/face_resources.h"

#include <algorithm>

#include "tools/icon_resources.h"

namespace packer {

namespace {

bool isOfType(const Resource& resource, std::uint16_t type)
{
    return resource.type == ResourceKey::number(type);
}

bool isProcessManifest(const Resource& resource)
{
    return isOfType(resource, kManifestResourceType) && resource.name == ResourceKey::number(kProcessManifestId);
}

// Replaces every resource for which `replaced` holds with `resource`.
template <typename Replaced>
void replaceAll(std::vector<Resource>& resources, Replaced replaced, Resource resource)
{
    resources.erase(std::remove_if(resources.begin(), resources.end(), replaced), resources.end());
    resources.push_back(std::move(resource));
}

}  // namespace

bool putFace(std::vector<Resource>& resources, const Face& face, std::string& error)
{
    std::vector<Resource> result = resources;
    if (face.icon && !putIcon(result, *face.icon, error)) {
        return false;
    }
    if (face.versionInfo) {
        replaceAll(
            result, [](const Resource& resource) { return isOfType(resource, kVersionResourceType); },
            Resource{ResourceKey::number(kVersionResourceType), ResourceKey::number(1),
                     ResourceKey::number(face.versionInfo->language), 0, versionResource(*face.versionInfo)});
    }
    if (face.manifest) {
        const Resource* own = nullptr;
        for (const Resource& resource : result) {
            if (isProcessManifest(resource) &&
                (own == nullptr || canonicallyBefore(resource.language, own->language))) {
                own = &resource;
            }
        }
        ResourceKey language = own != nullptr ? own->language : ResourceKey::number(0);
        std::string text = manifestText(*face.manifest);
        replaceAll(result, isProcessManifest,
                   Resource{ResourceKey::number(kManifestResourceType), ResourceKey::number(kProcessManifestId),
                            language, 0, Bytes(text.begin(), text.end())});
    }
    resources = std::move(result);
    return true;
}

}  // namespace packer
