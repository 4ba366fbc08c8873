#include "tools/icon_resources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "packer/icon_builder.h"

namespace {

using packer::Bytes;
using packer::IconGroupEntry;
using packer::IconImage;
using packer::Resource;
using packer::ResourceKey;

constexpr std::uint16_t kGerman = 0x0407;

std::vector<IconImage> imagesOf(const std::vector<synthetic::IconEntry>& entries)
{
    std::vector<IconImage> images;
    std::string error;
    EXPECT_TRUE(packer::readIconFile(synthetic::iconFile(entries), images, error)) << error;
    return images;
}

Resource icon(std::uint16_t id, std::uint16_t language = 0)
{
    return Resource{ResourceKey::number(packer::kIconResourceType), ResourceKey::number(id),
                    ResourceKey::number(language), 0, Bytes(8, static_cast<std::uint8_t>(id))};
}

// A group listing the images `ids`, each 16 pixels a side.
Resource group(ResourceKey name, const std::vector<std::uint16_t>& ids, std::uint16_t language = 0)
{
    Bytes data(6 + 14 * ids.size(), 0);
    packer::write16(data, 2, 1);
    packer::write16(data, 4, static_cast<std::uint16_t>(ids.size()));
    for (std::size_t n = 0; n < ids.size(); ++n) {
        data[6 + 14 * n] = 16;
        data[6 + 14 * n + 1] = 16;
        packer::write16(data, 6 + 14 * n + 12, ids[n]);
    }
    return Resource{ResourceKey::number(packer::kIconGroupResourceType), std::move(name),
                    ResourceKey::number(language), 0, data};
}

std::vector<std::uint16_t> iconIds(const std::vector<Resource>& resources)
{
    std::vector<std::uint16_t> ids;
    for (const Resource& resource : resources) {
        if (resource.type == ResourceKey::number(packer::kIconResourceType)) {
            ids.push_back(resource.name.id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<const Resource*> groups(const std::vector<Resource>& resources)
{
    std::vector<const Resource*> found;
    for (const Resource& resource : resources) {
        if (resource.type == ResourceKey::number(packer::kIconGroupResourceType)) {
            found.push_back(&resource);
        }
    }
    return found;
}

std::vector<IconGroupEntry> entriesOf(const Resource& group)
{
    std::vector<IconGroupEntry> entries;
    std::string error;
    EXPECT_TRUE(packer::readIconGroup(group.data, entries, error)) << error;
    return entries;
}

std::vector<Resource> withIcon(std::vector<Resource> resources, const std::vector<IconImage>& images)
{
    std::string error;
    EXPECT_TRUE(packer::putIcon(resources, images, error)) << error;
    return resources;
}

const Resource* find(const std::vector<Resource>& resources, std::uint16_t type, const ResourceKey& name)
{
    for (const Resource& resource : resources) {
        if (resource.type == ResourceKey::number(type) && resource.name == name) {
            return &resource;
        }
    }
    return nullptr;
}

TEST(IconResources, WithoutAGroupTheIconBecomesGroupOneLanguageNeutral)
{
    std::vector<IconImage> images =
        imagesOf({synthetic::squareDib(16, 8), synthetic::squareDib(48), synthetic::squarePng(256)});
    std::vector<Resource> resources = withIcon({}, images);
    EXPECT_EQ(iconIds(resources), (std::vector<std::uint16_t>{1, 2, 3}));
    ASSERT_EQ(groups(resources).size(), 1u);
    const Resource& shown = *groups(resources)[0];
    EXPECT_EQ(shown.name, ResourceKey::number(1));
    EXPECT_EQ(shown.language, ResourceKey::number(0));
    std::vector<IconGroupEntry> entries = entriesOf(shown);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE("entry " + std::to_string(n + 1));
        EXPECT_EQ(entries[n].width, images[n].width);
        EXPECT_EQ(entries[n].height, images[n].height);
        EXPECT_EQ(entries[n].planes, 1);
        EXPECT_EQ(entries[n].bitCount, images[n].bitCount);
        EXPECT_EQ(entries[n].bytes, images[n].data.size());
        EXPECT_EQ(entries[n].id, n + 1);
        const Resource* image = find(resources, packer::kIconResourceType, ResourceKey::number(entries[n].id));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->data, images[n].data);
    }
    EXPECT_EQ(shown.data[6 + 28], 0) << "a side of 256 is written as 0";
}

struct ShownGroupCase {
    const char* name;
    std::vector<Resource> groups;
    ResourceKey replaced;
    std::uint16_t language;
};

class ShownGroup : public testing::TestWithParam<ShownGroupCase> {};

// The new group takes the place of the one Explorer shows, in every
// language of its name, and leaves the others.
TEST_P(ShownGroup, IsTheOneReplaced)
{
    std::vector<Resource> resources = GetParam().groups;
    for (std::uint16_t id = 1; id <= 9; ++id) {
        resources.push_back(icon(id));
    }
    std::vector<Resource> packed = withIcon(resources, imagesOf({synthetic::squareDib(32)}));
    std::size_t replacedLanguages = 0;
    for (const Resource& group : GetParam().groups) {
        replacedLanguages += group.name == GetParam().replaced ? 1 : 0;
    }
    ASSERT_EQ(groups(packed).size(), GetParam().groups.size() - replacedLanguages + 1);
    const Resource* shown = packer::shownIconGroup(packed);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, GetParam().replaced);
    EXPECT_EQ(shown->language, ResourceKey::number(GetParam().language));
    std::vector<IconGroupEntry> entries = entriesOf(*shown);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].width, 32u);
    const Resource* image = find(packed, packer::kIconResourceType, ResourceKey::number(entries[0].id));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->language, ResourceKey::number(GetParam().language)) << "the images take the group's language";
    for (const Resource& group : GetParam().groups) {
        if (!(group.name == GetParam().replaced)) {
            const Resource* kept = find(packed, packer::kIconGroupResourceType, group.name);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->data, group.data);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownGroup,
    testing::Values(
        ShownGroupCase{"lowestNumber", {group(ResourceKey::number(7), {1}), group(ResourceKey::number(3), {2})},
                       ResourceKey::number(3), 0},
        ShownGroupCase{"aNameBeatsNumberOne",
                       {group(ResourceKey::number(1), {1}), group(ResourceKey::text(u"MAINICON"), {2})},
                       ResourceKey::text(u"MAINICON"), 0},
        ShownGroupCase{"namesWithoutRegardToCase",
                       {group(ResourceKey::text(u"zeta"), {1}), group(ResourceKey::text(u"Alpha"), {2}),
                        group(ResourceKey::text(u"BETA"), {3})},
                       ResourceKey::text(u"Alpha"), 0},
        ShownGroupCase{"everyLanguageOfTheNameKeepingTheFirst",
                       {group(ResourceKey::number(2), {1}, kGerman), group(ResourceKey::number(2), {2}, 0x0409),
                        group(ResourceKey::number(5), {3})},
                       ResourceKey::number(2), kGerman}),
    [](const testing::TestParamInfo<ShownGroupCase>& info) { return std::string(info.param.name); });

TEST(IconResources, RemovesOnlyImagesNoOtherGroupUses)
{
    // Group 1 is shown and uses images 1 to 3; group 2 shares image 2; image
    // 7 belongs to no group and stays as it is.
    std::vector<Resource> resources{group(ResourceKey::number(1), {1, 2, 3}), group(ResourceKey::number(2), {2, 4}),
                                    icon(1), icon(2), icon(3), icon(4), icon(7)};
    std::vector<Resource> packed =
        withIcon(resources, imagesOf({synthetic::squareDib(16), synthetic::squareDib(24), synthetic::squareDib(32),
                                      synthetic::squarePng(48)}));
    EXPECT_EQ(iconIds(packed), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7}));
    const Resource* shared = find(packed, packer::kIconResourceType, ResourceKey::number(2));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->data, icon(2).data) << "the image another group uses was replaced";
    std::vector<std::uint16_t> newIds;
    const Resource* shown = find(packed, packer::kIconGroupResourceType, ResourceKey::number(1));
    ASSERT_NE(shown, nullptr);
    for (const IconGroupEntry& entry : entriesOf(*shown)) {
        newIds.push_back(entry.id);
    }
    EXPECT_EQ(newIds, (std::vector<std::uint16_t>{1, 3, 5, 6})) << "the lowest free ids, in the icon file's order";
}

TEST(IconResources, PuttingTheSameIconAgainChangesNothingAndAnotherReplaces)
{
    std::vector<Resource> launcher{group(ResourceKey::number(1), {1, 2}), icon(1), icon(2)};
    std::vector<IconImage> seven =
        imagesOf({synthetic::squareDib(16), synthetic::squareDib(20), synthetic::squareDib(24),
                  synthetic::squareDib(32), synthetic::squareDib(40), synthetic::squareDib(48),
                  synthetic::squarePng(256)});
    std::vector<IconImage> two = imagesOf({synthetic::squareDib(16), synthetic::squarePng(64)});
    std::vector<Resource> once = withIcon(launcher, seven);
    std::vector<Resource> twice = withIcon(once, seven);
    ASSERT_EQ(twice.size(), once.size());
    for (std::size_t n = 0; n < once.size(); ++n) {
        EXPECT_EQ(twice[n].name, once[n].name);
        EXPECT_EQ(twice[n].data, once[n].data);
    }
    std::vector<Resource> other = withIcon(once, two);
    std::vector<Resource> fresh = withIcon(launcher, two);
    EXPECT_EQ(iconIds(other), (std::vector<std::uint16_t>{1, 2}));
    ASSERT_EQ(other.size(), fresh.size());
    for (std::size_t n = 0; n < other.size(); ++n) {
        EXPECT_EQ(other[n].data, fresh[n].data);
    }
}

TEST(IconResources, RefusesWhenNoIdsAreFreeAndLeavesTheResources)
{
    std::vector<Resource> resources{group(ResourceKey::number(1), {1})};
    for (std::uint32_t id = 1; id <= 0xFFFF; ++id) {
        resources.push_back(Resource{ResourceKey::number(packer::kIconResourceType),
                                     ResourceKey::number(static_cast<std::uint16_t>(id)), ResourceKey::number(0), 0,
                                     {}});
    }
    std::vector<Resource> before = resources;
    std::string error;
    EXPECT_FALSE(packer::putIcon(resources, imagesOf({synthetic::squareDib(16), synthetic::squareDib(32)}), error));
    EXPECT_EQ(error, "the launcher has no free icon ids for 2 images");
    EXPECT_EQ(resources.size(), before.size());
}

TEST(IconResources, ReadsNoGroupFromDataThatIsNone)
{
    for (const Bytes& data : {Bytes{}, Bytes{0, 0, 2, 0, 0, 0}, Bytes{0, 0, 1, 0, 2, 0, 16, 16}}) {
        std::vector<IconGroupEntry> entries(1);
        std::string error;
        EXPECT_FALSE(packer::readIconGroup(data, entries, error));
        EXPECT_EQ(entries.size(), 1u);
    }
}

}  // namespace
