// The link colour reading against a plain reading of its rule: the text up
// to the first comma is red, up to the second green, the rest blue; each is
// read as atoi reads a number and kept modulo 256; a red or green of exactly
// -1, or nothing after the second comma, is no colour.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "widgets/colour_string.h"

namespace {

struct Number {
    std::uint32_t lowByte;
    bool minusOne;
};

// Only the last digits matter modulo 256 (1000 is a multiple of 8 but not
// of 256, so all of them are folded in); -1 is the digits "1" with any
// number of zeros before them.
Number readAsAtoi(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) {
        return {0, false};
    }
    bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') {
        ++at;
    }
    std::size_t end = text.find_first_not_of("0123456789", at);
    std::string digits = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    unsigned value = 0;
    for (char digit : digits) {
        value = (value * 10 + static_cast<unsigned>(digit - '0')) % 256;
    }
    std::size_t firstNonZero = digits.find_first_not_of('0');
    bool one = firstNonZero != std::string::npos && digits.substr(firstNonZero) == "1";
    return {negative ? (256 - value) % 256 : value, negative && one};
}

std::optional<std::uint32_t> referenceColour(const std::string& text)
{
    std::size_t first = text.find(',');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    std::size_t second = text.find(',', first + 1);
    if (second == std::string::npos) {
        return std::nullopt;
    }
    Number red = readAsAtoi(text.substr(0, first));
    Number green = readAsAtoi(text.substr(first + 1, second - first - 1));
    if (red.minusOne || green.minusOne || second + 1 == text.size()) {
        return std::nullopt;
    }
    Number blue = readAsAtoi(text.substr(second + 1));
    return (blue.lowByte << 16) | (green.lowByte << 8) | red.lowByte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The registry hands the parser a NUL-terminated string: it ends at the first NUL.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    std::optional<std::uint32_t> colour = widgets::parseColourString(text.c_str());
    if (colour && *colour > 0x00FFFFFFu) {
        std::fprintf(stderr, "colour beyond 24 bits: %08x\n", static_cast<unsigned>(*colour));
        __builtin_trap();
    }
    if (colour != referenceColour(text)) {
        std::fprintf(stderr, "colour differs from the plain reading of \"r,g,b\"\n");
        __builtin_trap();
    }
    return 0;
}
