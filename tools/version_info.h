// The version information of an executable (an RT_VERSION resource), from
// a text of Name=value lines, and read back out of the resource.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/little_endian.h"

namespace packer {

constexpr std::uint16_t kVersionResourceType = 16;
// The strings' code page, always Unicode (UTF-16).
constexpr std::uint16_t kVersionCodePage = 1200;

struct VersionString {
    std::u16string name;
    std::u16string value;
};

struct VersionInfo {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint16_t language = 0x0409;
    std::vector<VersionString> strings;  // in the order given
};

// Parses UTF-8 text (a byte-order mark may lead) of `Name=value` lines;
// blank lines are skipped, lines end with LF or CR LF. FileVersion and
// ProductVersion (a.b.c.d, each 0 to 65535, missing parts 0) set the numbers
// and their string as written; Language is the hex language id; the other
// names are strings. False, with "line N: Name: reason" in `error`, for an
// unknown or repeated name, a malformed version or language, a value with a
// NUL character, or text that is not UTF-8; `info` is then untouched.
bool parseVersionInfoText(const Bytes& text, VersionInfo& info, std::string& error);

// The RT_VERSION resource's data: VS_VERSIONINFO with the numbers, one
// string table for the language and code page 1200, and the translation.
Bytes versionResource(const VersionInfo& info);

// The numbers, the first string table's language and its strings. False,
// with the reason in `error`, when the data is no version information or
// does not hold together; `info` is then untouched.
bool readVersionResource(const Bytes& data, VersionInfo& info, std::string& error);

// "a.b.c.d".
std::string versionText(const std::array<std::uint16_t, 4>& version);

// The language id as four uppercase hex digits, as a string table's key
// starts.
std::string languageText(std::uint16_t language);

}  // namespace packer
