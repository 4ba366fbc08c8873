#include "widgets/colour_string.h"

#include "platform/text_conversion.h"

namespace widgets {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A number as far as the colour needs it: its value modulo 256, and whether
// it was exactly -1.
struct ColourNumber {
    std::uint32_t lowByte = 0;
    bool minusOne = false;
};

// A decimal integer from the start of [begin, end) as atoi reads one:
// leading blanks, an optional sign, then digits up to the first other
// character; no digits give 0. The digits are kept modulo 256 as they come,
// so no length of text can overflow.
ColourNumber readNumber(const char* begin, const char* end)
{
    const char* at = begin;
    while (at < end && isBlank(*at)) {
        ++at;
    }
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        ++at;
    }
    std::uint32_t low = 0;
    // Whether the digits so far spell a number above 1, which no later
    // digit can bring back to 1.
    bool aboveOne = false;
    std::uint32_t small = 0;
    for (; at < end && *at >= '0' && *at <= '9'; ++at) {
        auto digit = static_cast<std::uint32_t>(*at - '0');
        low = (low * 10 + digit) & 0xFF;
        if (!aboveOne) {
            small = small * 10 + digit;
            aboveOne = small > 1;
        }
    }
    ColourNumber number;
    number.lowByte = negative ? (256 - low) & 0xFF : low;
    number.minusOne = negative && !aboveOne && small == 1;
    return number;
}

const char* textEnd(const char* text)
{
    while (*text != '\0') {
        ++text;
    }
    return text;
}

// The next comma at or after `from`, stepping whole characters; null when
// there is none.
const char* findComma(const char* from)
{
    for (const char* at = from; *at != '\0'; at = platform::nextCharacter(at)) {
        if (*at == ',') {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::uint32_t> parseColourString(const char* text)
{
    const char* firstComma = findComma(text);
    if (firstComma == nullptr) {
        return std::nullopt;
    }
    ColourNumber red = readNumber(text, firstComma);
    const char* greenStart = firstComma + 1;
    const char* secondComma = findComma(greenStart);
    if (secondComma == nullptr) {
        return std::nullopt;
    }
    ColourNumber green = readNumber(greenStart, secondComma);
    const char* blueStart = secondComma + 1;
    if (red.minusOne || green.minusOne || *blueStart == '\0') {
        return std::nullopt;
    }
    ColourNumber blue = readNumber(blueStart, textEnd(blueStart));
    return (blue.lowByte << 16) | (green.lowByte << 8) | red.lowByte;
}

}  // namespace widgets
