// The host's profile writer and reader on arbitrary existing files. After
// one key is written: the change is one splice that removes no line end
// (the key's value replaced, or lines inserted), so every other line stays
// byte for byte; the key reads back as the value written (blanks around it
// and one pair of enclosing quotes dropped, as the reader always does); and
// any other key reads as it did before.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/ascii_case.h"
#include "platform/portable/utf16_little_endian.h"
#include "platform/profile.h"
#include "platform/text_conversion.h"
#include "support/scratch_folder.h"
#include "support/trimmed.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "profile invariant broken: %s\n", what);
    __builtin_trap();
}

bool isBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x1A;
}

template <typename Text>
Text trimmed(Text text)
{
    return fuzz::trimmed(text, isBlank);
}

std::string withoutQuotes(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A name of printable ASCII without the bytes that would make it a header
// or split a key from its value.
std::string nameFrom(FuzzedDataProvider& input, std::string_view excluded)
{
    std::string name;
    for (char byte : input.ConsumeRandomLengthString(16)) {
        auto code = static_cast<unsigned char>(byte);
        char printable = code >= 0x20 && code < 0x7F ? byte : static_cast<char>(0x20 + code % 95);
        if (excluded.find(printable) == std::string_view::npos) {
            name += printable;
        }
    }
    return name;
}

// A value of one line: any bytes but line ends.
std::string valueFrom(FuzzedDataProvider& input)
{
    std::string value;
    // The system's profile functions take C strings: a value never holds a
    // NUL, and reading ends one at a NUL.
    for (char byte : input.ConsumeRandomLengthString(32)) {
        if (byte != '\r' && byte != '\n' && byte != '\0') {
            value += byte;
        }
    }
    return value;
}

constexpr const char* kMissing = "<missing>";

std::string readValue(const std::string& path, const std::string& section, const std::string& key)
{
    // Room for the longest value: a UTF-16 file's two bytes a unit may
    // become three bytes of UTF-8.
    std::vector<char> buffer(fuzz::readWholeFile(path).size() * 2 + 64);
    std::uint32_t length = platform::readProfileString(path, section, key, kMissing, buffer.data(),
                                                       static_cast<std::uint32_t>(buffer.size()));
    return std::string(buffer.data(), length);
}

// The splice that turns `before` into `after` removes nothing but bytes
// (or code units) of one line.
template <typename Text>
void checkOneSplice(const Text& before, const Text& after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    for (std::size_t i = prefix; i < before.size() - suffix; ++i) {
        if (before[i] == '\r' || before[i] == '\n') {
            fail("the write changed the file beyond the key's line");
        }
    }
}

bool isUtf16(const std::string& bytes)
{
    return bytes.compare(0, 2, "\xFF\xFE") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::string section = nameFrom(input, "[]");
    std::string key = nameFrom(input, "[]=");
    std::string value = valueFrom(input);
    std::string otherSection = input.ConsumeBool() ? section : nameFrom(input, "[]");
    std::string otherKey = nameFrom(input, "[]=");
    std::string before = input.ConsumeRemainingBytesAsString();

    static const std::string path = fuzz::scratchFolder() + "/profile.ini";
    if (!fuzz::writeWholeFile(path, before)) {
        fail("cannot write the scratch file");
    }
    std::string otherBefore = readValue(path, otherSection, otherKey);
    if (!platform::writeProfileString(path, section, key, value)) {
        fail("writing a key into a writable file failed");
    }
    std::string after = fuzz::readWholeFile(path);

    std::string expected(trimmed(std::string_view(value)));
    if (isUtf16(before)) {
        if (!isUtf16(after) || (before.size() % 2) != (after.size() % 2) ||
            (before.size() % 2 == 1 && before.back() != after.back())) {
            fail("the write changed the UTF-16 file's mark or its odd last byte");
        }
        checkOneSplice(platform::portable::textFromUtf16LittleEndian(before.data() + 2, before.size() - 2),
                       platform::portable::textFromUtf16LittleEndian(after.data() + 2, after.size() - 2));
        expected = platform::narrowFromUtf16(platform::utf16FromNarrow(expected));
    } else {
        checkOneSplice(before, after);
    }
    if (readValue(path, section, key) != withoutQuotes(expected)) {
        fail("the key does not read back as the value written");
    }
    bool sameKey = platform::portable::equalsIgnoringAsciiCase(trimmed(std::string_view(otherSection)),
                                                               trimmed(std::string_view(section))) &&
                   platform::portable::equalsIgnoringAsciiCase(trimmed(std::string_view(otherKey)),
                                                               trimmed(std::string_view(key)));
    if (!sameKey && readValue(path, otherSection, otherKey) != otherBefore) {
        fail("writing one key changed another");
    }
    return 0;
}
