#include "tools/version_info.h"

#include <gtest/gtest.h>

#include "support/bytes_of.h"

namespace {

using packer::Bytes;
using packer::VersionInfo;
using packer::VersionString;

VersionInfo parsed(const std::string& text)
{
    VersionInfo info;
    std::string error;
    EXPECT_TRUE(packer::parseVersionInfoText(bytesOf(text), info, error)) << error;
    return info;
}

// A node of the written structure, read field by field as the layout is
// documented, independent of the packer's reader.
struct Node {
    std::size_t offset;
    std::uint16_t length;
    std::uint16_t valueLength;
    std::uint16_t type;
    std::u16string key;
    std::size_t value;  // where the value starts, on a 32-bit boundary
};

Node nodeAt(const Bytes& data, std::size_t offset)
{
    Node node{offset, packer::read16(data, offset), packer::read16(data, offset + 2), packer::read16(data, offset + 4),
              {}, 0};
    std::size_t at = offset + 6;
    for (; packer::read16(data, at) != 0; at += 2) {
        node.key.push_back(packer::read16(data, at));
    }
    node.value = (at + 2 + 3) & ~std::size_t{3};
    return node;
}

std::u16string textAt(const Bytes& data, std::size_t offset, std::size_t words)
{
    std::u16string text;
    for (std::size_t n = 0; n < words; ++n) {
        text.push_back(packer::read16(data, offset + 2 * n));
    }
    return text;
}

TEST(VersionInfoText, ParsesEveryNameInItsOrder)
{
    VersionInfo info = parsed(
        "\xEF\xBB\xBF"
        "CompanyName=Example Co\r\n"
        "FileVersion=1.2.3.4\r\n"
        "\r\n"
        "  \t\n"
        "ProductVersion=7.1\n"
        "FileDescription=Hello\n"
        "LegalCopyright=\xC2\xA9 2026\n"
        "LegalTrademarks=\n"
        "ProductName=Hello = World\n"
        "InternalName=hello\n"
        "OriginalFilename=hello.exe\n"
        "Comments= spaces kept \n"
        "Language=0c0A");
    EXPECT_EQ(info.fileVersion, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(info.productVersion, (std::array<std::uint16_t, 4>{7, 1, 0, 0}));
    EXPECT_EQ(info.language, 0x0C0A);
    std::vector<std::pair<std::u16string, std::u16string>> expected{
        {u"CompanyName", u"Example Co"}, {u"FileVersion", u"1.2.3.4"},     {u"ProductVersion", u"7.1"},
        {u"FileDescription", u"Hello"},  {u"LegalCopyright", u"\u00A9 2026"}, {u"LegalTrademarks", u""},
        {u"ProductName", u"Hello = World"}, {u"InternalName", u"hello"},    {u"OriginalFilename", u"hello.exe"},
        {u"Comments", u" spaces kept "}};
    ASSERT_EQ(info.strings.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(info.strings[n].name, expected[n].first);
        EXPECT_EQ(info.strings[n].value, expected[n].second);
    }
}

TEST(VersionInfoText, DefaultsToUsEnglishAndNoNumbers)
{
    VersionInfo info = parsed("ProductName=x\n");
    EXPECT_EQ(info.language, 0x0409);
    EXPECT_EQ(info.fileVersion, (std::array<std::uint16_t, 4>{}));
    EXPECT_EQ(parsed("").strings.size(), 0u);
}

struct TextRefusal {
    const char* name;
    std::string text;
    const char* reason;
};

class RefusedVersionText : public testing::TestWithParam<TextRefusal> {};

TEST_P(RefusedVersionText, NamesTheLineAndTheName)
{
    VersionInfo info;
    info.language = 0x1234;
    std::string error;
    EXPECT_FALSE(packer::parseVersionInfoText(bytesOf(GetParam().text), info, error));
    EXPECT_EQ(error, GetParam().reason);
    EXPECT_EQ(info.language, 0x1234) << "the information was touched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedVersionText,
    testing::Values(
        TextRefusal{"unknownName", "ProductName=x\n\nVersion=1\n", "line 3: Version: unknown name"},
        TextRefusal{"nameInOtherCase", "productname=x\n", "line 1: productname: unknown name"},
        TextRefusal{"duplicateName", "Comments=a\r\nComments=b\r\n", "line 2: Comments: given twice"},
        TextRefusal{"duplicateLanguage", "Language=0409\nLanguage=0407\n", "line 2: Language: given twice"},
        TextRefusal{"noEquals", "ProductName\n", "line 1: ProductName: not a Name=value line"},
        TextRefusal{"fiveParts", "FileVersion=1.2.3.4.5\n",
                "line 1: FileVersion: \"1.2.3.4.5\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"partTooLarge", "ProductVersion=1.65536\n",
                "line 1: ProductVersion: \"1.65536\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"emptyPart", "FileVersion=1..2\n",
                "line 1: FileVersion: \"1..2\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"emptyVersion", "FileVersion=\n",
                "line 1: FileVersion: \"\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"letters", "FileVersion=1.0 beta\n",
                "line 1: FileVersion: \"1.0 beta\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"signedPart", "FileVersion=1.-2\n",
                "line 1: FileVersion: \"1.-2\" is not a version a.b.c.d of numbers 0 to 65535"},
        // A lone CR stays in the line; the message stays on one line.
        TextRefusal{"controlCharactersShownAsQuestionMarks", "FileVersion=1.2\r\x1a" "3\n",
                "line 1: FileVersion: \"1.2??3\" is not a version a.b.c.d of numbers 0 to 65535"},
        TextRefusal{"controlCharacterInAName", "ProductName=x\n\x01Name=x\n", "line 2: ?Name: unknown name"},
        TextRefusal{"languageNotHex", "Language=en-US\n",
                "line 1: Language: \"en-US\" is not a language id of 1 to 4 hex digits, such as 0409"},
        TextRefusal{"languageTooLong", "Language=10409\n",
                "line 1: Language: \"10409\" is not a language id of 1 to 4 hex digits, such as 0409"},
        TextRefusal{"languageEmpty", "Language=\n",
                "line 1: Language: \"\" is not a language id of 1 to 4 hex digits, such as 0409"},
        TextRefusal{"invalidUtf8Value", "ProductName=ok\nComments=caf\xE9\n", "line 2: Comments: not valid UTF-8"},
        TextRefusal{"encodedSurrogate", "Comments=\xED\xA0\x80\n", "line 1: Comments: not valid UTF-8"},
        TextRefusal{"nulInAValue", std::string("Comments=a\0b\n", 12),
                    "line 1: Comments: the value holds a NUL character"},
        TextRefusal{"invalidUtf8Name", "Name\xFF=x\n", "line 1: not valid UTF-8"},
        TextRefusal{"utf16Text", std::string("\xFF\xFE" "C\0=\0x\0", 8), "line 1: not valid UTF-8"},
        TextRefusal{"tooLong", "Comments=" + std::string(40000, 'x') + "\n",
                "line 1: Comments: the version information grows past 65535 bytes"}),
    [](const testing::TestParamInfo<TextRefusal>& info) { return std::string(info.param.name); });

TEST(VersionResource, FollowsTheDocumentedLayout)
{
    // Values of odd and even length, so that both need and need no padding.
    VersionInfo info = parsed("FileVersion=1.2.3.4\nProductVersion=5.6.7.8\nCompanyName=Odd\nComments=Even\n"
                              "LegalTrademarks=\nLanguage=0407\n");
    Bytes data = packer::versionResource(info);

    Node root = nodeAt(data, 0);
    EXPECT_EQ(root.length, data.size());
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0);
    ASSERT_EQ(root.valueLength, 52);
    const std::uint32_t fixed[13] = {0xFEEF04BD, 0x00010000, 0x00010002, 0x00030004, 0x00050006, 0x00070008, 0x3F,
                                     0,          0x40004,    1,          0,          0,          0};
    for (std::size_t n = 0; n < 13; ++n) {
        EXPECT_EQ(packer::read32(data, root.value + 4 * n), fixed[n]) << "VS_FIXEDFILEINFO field " << n;
    }

    Node stringFileInfo = nodeAt(data, root.value + 52);
    EXPECT_EQ(stringFileInfo.key, u"StringFileInfo");
    EXPECT_EQ(stringFileInfo.valueLength, 0);
    EXPECT_EQ(stringFileInfo.type, 1);
    Node table = nodeAt(data, stringFileInfo.value);
    EXPECT_EQ(table.key, u"040704B0");
    EXPECT_EQ(table.offset + table.length, stringFileInfo.offset + stringFileInfo.length);

    std::size_t at = table.value;
    for (const VersionString& string : info.strings) {
        SCOPED_TRACE(std::string(string.name.begin(), string.name.end()));
        ASSERT_EQ(at % 4, 0u);
        Node node = nodeAt(data, at);
        EXPECT_EQ(node.key, string.name);
        EXPECT_EQ(node.type, 1);
        EXPECT_EQ(node.valueLength, string.value.size() + 1) << "in words, with the terminating zero";
        EXPECT_EQ(textAt(data, node.value, node.valueLength), string.value + u'\0');
        EXPECT_EQ(node.length, node.value + 2 * node.valueLength - at) << "the String ends with its value";
        at = (at + node.length + 3) & ~std::size_t{3};
    }
    EXPECT_EQ(at, (table.offset + table.length + 3) & ~std::size_t{3}) << "the strings fill the table";

    Node varFileInfo = nodeAt(data, at);
    EXPECT_EQ(varFileInfo.key, u"VarFileInfo");
    Node translation = nodeAt(data, varFileInfo.value);
    EXPECT_EQ(translation.key, u"Translation");
    EXPECT_EQ(translation.type, 0);
    EXPECT_EQ(translation.valueLength, 4) << "in bytes, for binary data";
    EXPECT_EQ(packer::read16(data, translation.value), 0x0407);
    EXPECT_EQ(packer::read16(data, translation.value + 2), 1200);
    EXPECT_EQ(translation.offset + translation.length, data.size());
    EXPECT_EQ(varFileInfo.offset + varFileInfo.length, data.size());
}

TEST(VersionResource, ReadsBackWhatItWrote)
{
    const std::string texts[] = {
        "FileVersion=1.2.3.4\nProductVersion=65535.0.0.1\nProductName=Hello\nComments=\n",
        // CJK, a surrogate pair, odd and even lengths, every string empty but one.
        "ProductName=\xE4\xBD\xA0\xE5\xA5\xBD\nCompanyName=\xF0\x9F\x98\x80\nInternalName=a\nOriginalFilename=ab\n"
        "Language=0411\n",
        "",
        "Comments=\nLegalTrademarks=\nFileDescription=\nLanguage=0\n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        VersionInfo written = parsed(text);
        VersionInfo read;
        std::string error;
        ASSERT_TRUE(packer::readVersionResource(packer::versionResource(written), read, error)) << error;
        EXPECT_EQ(read.fileVersion, written.fileVersion);
        EXPECT_EQ(read.productVersion, written.productVersion);
        EXPECT_EQ(read.language, written.language);
        ASSERT_EQ(read.strings.size(), written.strings.size());
        for (std::size_t n = 0; n < read.strings.size(); ++n) {
            EXPECT_EQ(read.strings[n].name, written.strings[n].name);
            EXPECT_EQ(read.strings[n].value, written.strings[n].value);
        }
    }
    EXPECT_EQ(parsed("CompanyName=\xF0\x9F\x98\x80\n").strings[0].value, u"\U0001F600");
}

TEST(VersionResource, ReaderRefusesWhatIsNone)
{
    Bytes good = packer::versionResource(parsed("ProductName=x\n"));
    Bytes badSignature = good;
    packer::write32(badSignature, 40, 0);
    Bytes cut(good.begin(), good.begin() + 50);
    Bytes wrongKey = good;
    wrongKey[6] = 'X';
    for (const Bytes& data : {Bytes{}, badSignature, cut, wrongKey}) {
        VersionInfo info;
        info.language = 0x1234;
        std::string error;
        EXPECT_FALSE(packer::readVersionResource(data, info, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(info.language, 0x1234);
    }
}

}  // namespace
