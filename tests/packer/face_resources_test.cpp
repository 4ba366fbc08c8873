#include "tools/face_resources.h"

#include <gtest/gtest.h>

#include "support/bytes_of.h"
#include "tools/icon_resources.h"

namespace {

using packer::Face;
using packer::Resource;
using packer::ResourceKey;

Resource resource(std::uint16_t type, std::uint16_t id, std::uint16_t language, const std::string& data = "old")
{
    return Resource{ResourceKey::number(type), ResourceKey::number(id), ResourceKey::number(language), 0,
                    bytesOf(data)};
}

std::vector<Resource> ofType(const std::vector<Resource>& resources, std::uint16_t type)
{
    std::vector<Resource> found;
    for (const Resource& candidate : resources) {
        if (candidate.type == ResourceKey::number(type)) {
            found.push_back(candidate);
        }
    }
    return found;
}

std::vector<Resource> withFace(std::vector<Resource> resources, const Face& face)
{
    std::string error;
    EXPECT_TRUE(packer::putFace(resources, face, error)) << error;
    return resources;
}

const std::vector<Resource> kLauncher{resource(packer::kVersionResourceType, 1, 0x0409),
                                      resource(packer::kVersionResourceType, 2, 0x0407),
                                      resource(packer::kManifestResourceType, 1, 0x0409),
                                      resource(packer::kManifestResourceType, 1, 0x0407),
                                      resource(packer::kManifestResourceType, 2, 0x0407, "a library's manifest"),
                                      resource(6, 1, 0x0409, "strings")};

TEST(FaceResources, WithoutAnyPartLeavesTheResourcesAsTheyWere)
{
    std::vector<Resource> after = withFace(kLauncher, Face{});
    ASSERT_EQ(after.size(), kLauncher.size());
    for (std::size_t n = 0; n < after.size(); ++n) {
        EXPECT_EQ(after[n].data, kLauncher[n].data);
    }
}

TEST(FaceResources, VersionInformationReplacesEveryVersionResourceInItsLanguage)
{
    Face face;
    face.versionInfo.emplace();
    face.versionInfo->language = 0x0411;
    std::vector<Resource> versions = ofType(withFace(kLauncher, face), packer::kVersionResourceType);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].name, ResourceKey::number(1));
    EXPECT_EQ(versions[0].language, ResourceKey::number(0x0411));
    EXPECT_EQ(versions[0].data, packer::versionResource(*face.versionInfo));
}

TEST(FaceResources, ManifestReplacesTheProcessManifestInItsFirstLanguage)
{
    Face face;
    face.manifest = packer::ManifestSettings{packer::ExecutionLevel::requireAdministrator};
    std::string text = packer::manifestText(*face.manifest);
    std::vector<Resource> manifests = ofType(withFace(kLauncher, face), packer::kManifestResourceType);
    ASSERT_EQ(manifests.size(), 2u);
    EXPECT_EQ(manifests[0].name, ResourceKey::number(2)) << "a manifest of another id stays";
    EXPECT_EQ(manifests[1].name, ResourceKey::number(1));
    EXPECT_EQ(manifests[1].language, ResourceKey::number(0x0407));
    EXPECT_EQ(manifests[1].data, bytesOf(text));

    std::vector<Resource> none = ofType(withFace({}, face), packer::kManifestResourceType);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].language, ResourceKey::number(0)) << "language neutral when the launcher had none";
}

TEST(FaceResources, LeavesTheResourcesWhenTheIconFindsNoRoom)
{
    std::vector<Resource> full{resource(packer::kIconGroupResourceType, 1, 0, "not a group")};
    for (std::uint32_t id = 1; id <= 0xFFFF; ++id) {
        full.push_back(resource(packer::kIconResourceType, static_cast<std::uint16_t>(id), 0));
    }
    Face face;
    face.icon.emplace(1);
    face.versionInfo.emplace();
    std::string error;
    std::vector<Resource> resources = full;
    EXPECT_FALSE(packer::putFace(resources, face, error));
    EXPECT_EQ(error, "the launcher has no free icon ids for 1 images");
    EXPECT_EQ(resources.size(), full.size());
    EXPECT_EQ(ofType(resources, packer::kVersionResourceType).size(), 0u);
}

}  // namespace
