#include "tools/icon_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "packer/icon_builder.h"

namespace {

using packer::Bytes;
using packer::IconImage;
using synthetic::IconEntry;

std::vector<IconImage> imagesOf(const Bytes& file)
{
    std::vector<IconImage> images;
    std::string error;
    EXPECT_TRUE(packer::readIconFile(file, images, error)) << error;
    return images;
}

TEST(IconFile, ReadsOneImage)
{
    IconEntry entry = synthetic::squareDib(32, 8);
    entry.colourCount = 16;
    std::vector<IconImage> images = imagesOf(synthetic::iconFile({entry}));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 32u);
    EXPECT_EQ(images[0].height, 32u);
    EXPECT_EQ(images[0].colourCount, 16);
    EXPECT_EQ(images[0].planes, 1) << "taken from the DIB header, as the entry holds 0";
    EXPECT_EQ(images[0].bitCount, 8);
    EXPECT_FALSE(images[0].png);
    EXPECT_EQ(images[0].data, entry.image);
}

TEST(IconFile, ReadsSevenImagesInTheirOrderIncludingPngs)
{
    IconEntry withEntryFields = synthetic::squareDib(24);
    withEntryFields.planes = 3;  // the entry's own, when it holds one, wins over the image's
    withEntryFields.bitCount = 4;
    std::vector<IconEntry> entries{synthetic::squareDib(16, 4),
                                   withEntryFields,
                                   synthetic::squareDib(32),
                                   IconEntry{synthetic::pngImage(48, 48, 16, 2), 48, 48, 0, 0, 0},
                                   IconEntry{synthetic::pngImage(64, 64, 8, 4), 64, 64, 0, 0, 0},
                                   IconEntry{synthetic::pngImage(128, 96, 2, 3), 128, 96, 0, 0, 0},
                                   synthetic::squarePng(256)};
    Bytes file = synthetic::iconFile(entries);
    std::vector<IconImage> images = imagesOf(file);
    ASSERT_EQ(images.size(), 7u);
    struct Expected {
        std::uint32_t width, height;
        std::uint16_t planes, bitCount;
        bool png;
    };
    const Expected expected[] = {{16, 16, 1, 4, false},  {24, 24, 3, 4, false},  {32, 32, 1, 32, false},
                                 {48, 48, 1, 48, true},  {64, 64, 1, 16, true},  {128, 96, 1, 2, true},
                                 {256, 256, 1, 32, true}};
    for (std::size_t n = 0; n < images.size(); ++n) {
        SCOPED_TRACE("image " + std::to_string(n + 1));
        EXPECT_EQ(images[n].width, expected[n].width);
        EXPECT_EQ(images[n].height, expected[n].height);
        EXPECT_EQ(images[n].planes, expected[n].planes);
        EXPECT_EQ(images[n].bitCount, expected[n].bitCount);
        EXPECT_EQ(images[n].png, expected[n].png);
        EXPECT_EQ(images[n].data, entries[n].image);
    }
}

struct MalformedIcon {
    const char* name;
    std::function<Bytes()> make;
    const char* reason;
};

Bytes withChange(const std::vector<IconEntry>& entries, const std::function<void(Bytes&)>& change)
{
    Bytes file = synthetic::iconFile(entries);
    change(file);
    return file;
}

class MalformedIconFile : public testing::TestWithParam<MalformedIcon> {};

TEST_P(MalformedIconFile, IsRefusedWithItsReason)
{
    std::vector<IconImage> images(1);
    std::string error;
    EXPECT_FALSE(packer::readIconFile(GetParam().make(), images, error));
    EXPECT_EQ(error, GetParam().reason);
    EXPECT_EQ(images.size(), 1u) << "the images were touched";
}

const std::vector<IconEntry> kTwo{synthetic::squareDib(16), synthetic::squarePng(32)};

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedIconFile,
    testing::Values(
        MalformedIcon{"empty", [] { return Bytes{}; }, "truncated icon file: its header is cut short"},
        MalformedIcon{"headerCut", [] { return Bytes{0, 0, 1, 0, 1}; }, "truncated icon file: its header is cut short"},
        MalformedIcon{"reservedNotZero", [] { return withChange(kTwo, [](Bytes& f) { f[0] = 1; }); },
                      "not an icon file"},
        MalformedIcon{"cursorType", [] { return withChange(kTwo, [](Bytes& f) { f[2] = 2; }); }, "not an icon file"},
        MalformedIcon{"aPngFile", [] { return synthetic::pngImage(16, 16); }, "not an icon file"},
        MalformedIcon{"noImage", [] { return synthetic::iconFile({}); }, "the icon file holds no image"},
        MalformedIcon{"directoryCut", [] { return withChange(kTwo, [](Bytes& f) { f.resize(6 + 16 + 8); }); },
                      "truncated icon file: its directory of 2 images is cut short"},
        MalformedIcon{"countBeyondTheDirectory",
                      [] { return withChange(kTwo, [](Bytes& f) { packer::write16(f, 4, 0xFFFF); }); },
                      "truncated icon file: its directory of 65535 images is cut short"},
        MalformedIcon{"imageOffsetPastTheEnd",
                      [] { return withChange(kTwo, [](Bytes& f) { packer::write32(f, 6 + 16 + 12, 0xFFFFFFF0u); }); },
                      "image 2 of the icon file lies outside the file"},
        MalformedIcon{"imageSizePastTheEnd",
                      [] { return withChange(kTwo, [](Bytes& f) { packer::write32(f, 6 + 8, 0x10000); }); },
                      "image 1 of the icon file lies outside the file"},
        MalformedIcon{"imageCutShort", [] { return withChange(kTwo, [](Bytes& f) { f.pop_back(); }); },
                      "image 2 of the icon file lies outside the file"},
        MalformedIcon{"imageOfNoKnownFormat",
                      [] { return synthetic::iconFile({IconEntry{Bytes(64, 'x'), 16, 16, 0, 0, 0}}); },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"emptyImage", [] { return synthetic::iconFile({IconEntry{Bytes{}, 16, 16, 0, 0, 0}}); },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"dibHeaderCut",
                      [] {
                          Bytes image = synthetic::dibImage(16, 16);
                          image.resize(39);
                          return synthetic::iconFile({IconEntry{image, 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"dibHeaderLargerThanTheImage",
                      [] {
                          Bytes image = synthetic::dibImage(16, 16);
                          packer::write32(image, 0, 4000);
                          return synthetic::iconFile({IconEntry{image, 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"pngWithoutIhdr",
                      [] {
                          Bytes image = synthetic::pngImage(16, 16);
                          image[12] = 'X';
                          return synthetic::iconFile({IconEntry{image, 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"pngCutShort",
                      [] {
                          Bytes image = synthetic::pngImage(16, 16);
                          image.resize(20);
                          return synthetic::iconFile({IconEntry{image, 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"pngOfNoColourType",
                      [] {
                          return synthetic::iconFile({IconEntry{synthetic::pngImage(16, 16, 8, 5), 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is neither a DIB nor a PNG image"},
        MalformedIcon{"dibWider",
                      [] { return synthetic::iconFile({IconEntry{synthetic::dibImage(257, 16), 0, 16, 0, 0, 0}}); },
                      "image 1 of the icon file is not 1 to 256 pixels wide and high"},
        MalformedIcon{"dibOfNoWidth",
                      [] { return synthetic::iconFile({IconEntry{synthetic::dibImage(0, 16), 0, 16, 0, 0, 0}}); },
                      "image 1 of the icon file is not 1 to 256 pixels wide and high"},
        MalformedIcon{"dibTopDown",
                      [] { return synthetic::iconFile({IconEntry{synthetic::dibImage(16, -16), 16, 16, 0, 0, 0}}); },
                      "image 1 of the icon file is not 1 to 256 pixels wide and high"},
        MalformedIcon{"dibOddDoubleHeight",
                      [] {
                          Bytes image = synthetic::dibImage(16, 16);
                          packer::write32(image, 8, 31);
                          return synthetic::iconFile({IconEntry{image, 16, 16, 0, 0, 0}});
                      },
                      "image 1 of the icon file is not 1 to 256 pixels wide and high"},
        MalformedIcon{"pngHigher",
                      [] { return synthetic::iconFile({IconEntry{synthetic::pngImage(16, 512), 16, 0, 0, 0, 0}}); },
                      "image 1 of the icon file is not 1 to 256 pixels wide and high"},
        MalformedIcon{"pngOfNoHeight",
                      [] {
                          return synthetic::iconFile(
                              {synthetic::squareDib(16), IconEntry{synthetic::pngImage(16, 0), 16, 0, 0, 0, 0}});
                      },
                      "image 2 of the icon file is not 1 to 256 pixels wide and high"}),
    [](const testing::TestParamInfo<MalformedIcon>& info) { return std::string(info.param.name); });

}  // namespace
