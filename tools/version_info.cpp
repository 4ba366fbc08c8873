#include "tools/version_info.h"

#include <algorithm>
#include <cstdio>

#include "platform/portable/utf8.h"

namespace packer {

namespace {

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedStructVersion = 0x00010000;
constexpr std::uint32_t kFixedFlagsMask = 0x3F;
constexpr std::uint32_t kOsNtWindows32 = 0x00040004;
constexpr std::uint32_t kFileTypeApplication = 1;
constexpr std::size_t kFixedInfoSize = 13 * 4;
constexpr std::size_t kBlockHeaderSize = 6;
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;
// Every length is a 16-bit count of bytes, the whole structure's too.
constexpr std::size_t kLongestResource = 0xFFFF;

constexpr const char* kStringNames[] = {"CompanyName",   "FileDescription",  "LegalCopyright", "LegalTrademarks",
                                        "ProductName",   "InternalName",     "OriginalFilename", "Comments",
                                        "FileVersion",   "ProductVersion"};

std::size_t alignTo4(std::size_t value)
{
    return (value + 3) & ~std::size_t{3};
}

void padTo4(Bytes& bytes)
{
    bytes.resize(alignTo4(bytes.size()), 0);
}

void appendText(Bytes& bytes, const std::u16string& text)
{
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
}

// One node of the structure: its header, key and value, then each child
// on a 32-bit boundary. wLength counts up to the end of the last member,
// without padding after it.
Bytes block(const std::u16string& key, std::uint16_t type, std::uint16_t valueLength, const Bytes& value,
            const std::vector<Bytes>& children)
{
    Bytes bytes(kBlockHeaderSize, 0);
    write16(bytes, 2, valueLength);
    write16(bytes, 4, type);
    appendText(bytes, key);
    if (!value.empty()) {
        padTo4(bytes);
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    for (const Bytes& child : children) {
        padTo4(bytes);
        bytes.insert(bytes.end(), child.begin(), child.end());
    }
    write16(bytes, 0, static_cast<std::uint16_t>(bytes.size()));
    return bytes;
}

Bytes fixedFileInfo(const VersionInfo& info)
{
    auto high = [](const std::array<std::uint16_t, 4>& v, std::size_t n) {
        return std::uint32_t{v[n]} << 16 | v[n + 1];
    };
    std::uint32_t fields[13] = {kFixedSignature,
                                kFixedStructVersion,
                                high(info.fileVersion, 0),
                                high(info.fileVersion, 2),
                                high(info.productVersion, 0),
                                high(info.productVersion, 2),
                                kFixedFlagsMask,
                                0,
                                kOsNtWindows32,
                                kFileTypeApplication,
                                0,
                                0,
                                0};
    Bytes bytes(kFixedInfoSize, 0);
    for (std::size_t n = 0; n < 13; ++n) {
        write32(bytes, n * 4, fields[n]);
    }
    return bytes;
}

std::u16string ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// An empty value is written as its terminating zero alone, one word, as
// every other value ends with one: VerQueryValueW then hands back an empty
// string, never a pointer past the String's end.
Bytes stringBlock(const VersionString& string)
{
    Bytes value;
    appendText(value, string.value);
    return block(string.name, kText, static_cast<std::uint16_t>(string.value.size() + 1), value, {});
}

// Line parsing ---------------------------------------------------------

bool parseNumber(const std::string& text, int base, std::uint32_t most, std::uint32_t& number)
{
    if (text.empty() || text.size() > 5) {
        return false;
    }
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return false;
        }
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    if (value > most) {
        return false;
    }
    number = value;
    return true;
}

bool parseVersion(const std::string& text, std::array<std::uint16_t, 4>& version)
{
    std::array<std::uint16_t, 4> parts{};
    std::size_t start = 0;
    for (std::size_t n = 0;; ++n) {
        std::size_t dot = text.find('.', start);
        std::uint32_t part = 0;
        if (n == parts.size() || !parseNumber(text.substr(start, dot - start), 10, 0xFFFF, part)) {
            return false;
        }
        parts[n] = static_cast<std::uint16_t>(part);
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    version = parts;
    return true;
}

// A name or value as an error message quotes it: on one line, a control
// character shown as "?".
std::string printable(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return text;
}

bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string trimmed(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return std::string();
    }
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

// Reading -----------------------------------------------------------------

struct Block {
    std::u16string key;
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::size_t valueOffset = 0;  // 32-bit aligned after the key
    std::size_t end = 0;
};

bool readBlock(const Bytes& data, std::size_t offset, std::size_t limit, Block& block)
{
    if (!fitsIn(limit, offset, kBlockHeaderSize)) {
        return false;
    }
    std::size_t length = read16(data, offset);
    if (length < kBlockHeaderSize || !fitsIn(limit, offset, length)) {
        return false;
    }
    Block found;
    found.end = offset + length;
    found.valueLength = read16(data, offset + 2);
    found.type = read16(data, offset + 4);
    std::size_t at = offset + kBlockHeaderSize;
    for (;; at += 2) {
        if (at + 2 > found.end) {
            return false;
        }
        char16_t unit = read16(data, at);
        if (unit == 0) {
            break;
        }
        found.key.push_back(unit);
    }
    found.valueOffset = alignTo4(at + 2);
    block = std::move(found);
    return true;
}

// The children of `parent`, which start after its value.
bool readChildren(const Bytes& data, const Block& parent, std::size_t valueBytes, std::vector<Block>& children)
{
    std::size_t at = valueBytes == 0 ? parent.valueOffset : alignTo4(parent.valueOffset + valueBytes);
    while (at < parent.end) {
        Block child;
        if (!readBlock(data, at, parent.end, child)) {
            return false;
        }
        at = alignTo4(child.end);
        children.push_back(std::move(child));
    }
    return true;
}

std::u16string textAt(const Bytes& data, std::size_t offset, std::size_t words)
{
    std::u16string text;
    for (std::size_t n = 0; n < words; ++n) {
        text.push_back(read16(data, offset + 2 * n));
    }
    while (!text.empty() && text.back() == 0) {
        text.pop_back();
    }
    return text;
}

bool readStringTable(const Bytes& data, const Block& table, VersionInfo& info)
{
    std::string key(table.key.begin(), table.key.end());
    std::uint32_t language = 0;
    if (key.size() != 8 || !parseNumber(key.substr(0, 4), 16, 0xFFFF, language)) {
        return false;
    }
    std::vector<Block> strings;
    if (!readChildren(data, table, 0, strings)) {
        return false;
    }
    info.language = static_cast<std::uint16_t>(language);
    for (const Block& string : strings) {
        std::size_t words = string.valueLength;
        if (!fitsIn(string.end, string.valueOffset, 2 * std::size_t{words})) {
            words = string.valueOffset < string.end ? (string.end - string.valueOffset) / 2 : 0;
        }
        info.strings.push_back(VersionString{string.key, textAt(data, string.valueOffset, words)});
    }
    return true;
}

}  // namespace

std::string versionText(const std::array<std::uint16_t, 4>& version)
{
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]) + "." +
           std::to_string(version[3]);
}

std::string languageText(std::uint16_t language)
{
    char text[5];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(language));
    return text;
}

bool parseVersionInfoText(const Bytes& text, VersionInfo& info, std::string& error)
{
    std::string all(text.begin(), text.end());
    if (all.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        all.erase(0, 3);
    }
    VersionInfo parsed;
    std::vector<std::string> seen;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        std::string line = all.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (isBlank(line)) {
            continue;
        }
        std::string where = "line " + std::to_string(lineNumber) + ": ";
        std::size_t equals = line.find('=');
        std::string name = trimmed(line.substr(0, equals));
        bool nameIsText = false;
        platform::portable::utf16FromUtf8(name, nameIsText);
        if (!nameIsText) {
            error = where + "not valid UTF-8";
            return false;
        }
        if (equals == std::string::npos) {
            error = where + printable(name) + ": not a Name=value line";
            return false;
        }
        where += printable(name) + ": ";
        std::string value = line.substr(equals + 1);
        bool valueIsText = false;
        std::u16string wide = platform::portable::utf16FromUtf8(value, valueIsText);
        if (!valueIsText) {
            error = where + "not valid UTF-8";
            return false;
        }
        if (value.find('\0') != std::string::npos) {
            // The system reads each value up to its first zero.
            error = where + "the value holds a NUL character";
            return false;
        }
        bool isString = std::find(std::begin(kStringNames), std::end(kStringNames), name) != std::end(kStringNames);
        if (!isString && name != "Language") {
            error = where + "unknown name";
            return false;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            error = where + "given twice";
            return false;
        }
        seen.push_back(name);
        if (name == "Language") {
            std::uint32_t language = 0;
            if (value.size() > 4 || !parseNumber(value, 16, 0xFFFF, language)) {
                error = where + "\"" + printable(value) + "\" is not a language id of 1 to 4 hex digits, such as 0409";
                return false;
            }
            parsed.language = static_cast<std::uint16_t>(language);
            continue;
        }
        if (name == "FileVersion" || name == "ProductVersion") {
            auto& numbers = name == "FileVersion" ? parsed.fileVersion : parsed.productVersion;
            if (!parseVersion(value, numbers)) {
                error = where + "\"" + printable(value) + "\" is not a version a.b.c.d of numbers 0 to 65535";
                return false;
            }
        }
        parsed.strings.push_back(VersionString{ascii(name), std::move(wide)});
        if (versionResource(parsed).size() > kLongestResource) {
            error = where + "the version information grows past " + std::to_string(kLongestResource) + " bytes";
            return false;
        }
    }
    info = std::move(parsed);
    return true;
}

Bytes versionResource(const VersionInfo& info)
{
    std::vector<Bytes> strings;
    for (const VersionString& string : info.strings) {
        strings.push_back(stringBlock(string));
    }
    Bytes table = block(ascii(languageText(info.language) + "04B0"), kText, 0, {}, strings);
    Bytes stringFileInfo = block(u"StringFileInfo", kText, 0, {}, {table});
    Bytes translation(4, 0);
    write16(translation, 0, info.language);
    write16(translation, 2, kVersionCodePage);
    Bytes var = block(u"Translation", kBinary, static_cast<std::uint16_t>(translation.size()), translation, {});
    Bytes varFileInfo = block(u"VarFileInfo", kText, 0, {}, {var});
    return block(u"VS_VERSION_INFO", kBinary, kFixedInfoSize, fixedFileInfo(info), {stringFileInfo, varFileInfo});
}

bool readVersionResource(const Bytes& data, VersionInfo& info, std::string& error)
{
    Block root;
    if (!readBlock(data, 0, data.size(), root) || root.key != u"VS_VERSION_INFO") {
        error = "not version information";
        return false;
    }
    VersionInfo found;
    std::vector<Block> children;
    if (root.valueLength != kFixedInfoSize || !fitsIn(root.end, root.valueOffset, kFixedInfoSize) ||
        read32(data, root.valueOffset) != kFixedSignature ||
        !readChildren(data, root, kFixedInfoSize, children)) {
        error = "the version information does not hold together";
        return false;
    }
    auto numbers = [&data](std::size_t offset) {
        std::uint32_t high = read32(data, offset);
        std::uint32_t low = read32(data, offset + 4);
        return std::array<std::uint16_t, 4>{static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high),
                                            static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low)};
    };
    found.fileVersion = numbers(root.valueOffset + 8);
    found.productVersion = numbers(root.valueOffset + 16);
    for (const Block& child : children) {
        if (child.key != u"StringFileInfo") {
            continue;
        }
        std::vector<Block> tables;
        if (!readChildren(data, child, 0, tables) || tables.empty() || !readStringTable(data, tables[0], found)) {
            error = "its string table does not hold together";
            return false;
        }
        break;
    }
    info = std::move(found);
    return true;
}

}  // namespace packer
