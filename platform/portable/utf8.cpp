#include "platform/portable/utf8.h"

namespace platform::portable {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (code >> 10));
        out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// What a lead byte starts: how many continuation bytes follow it, and the
// range that the first of them must fall in, which rules out an overlong
// form or a value past U+10FFFF at its second byte (Unicode's table of
// well-formed sequences). ED keeps the whole range: Java takes a
// surrogate's encoding in full and replaces it once.
struct SequenceStart {
    int continuations;
    unsigned char secondLowest;
    unsigned char secondHighest;
};

bool sequenceStartedBy(unsigned char lead, SequenceStart& start)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        start = {1, 0x80, 0xBF};
    } else if (lead == 0xE0) {
        start = {2, 0xA0, 0xBF};
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        start = {2, 0x80, 0xBF};
    } else if (lead == 0xF0) {
        start = {3, 0x90, 0xBF};
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        start = {3, 0x80, 0xBF};
    } else if (lead == 0xF4) {
        start = {3, 0x80, 0x8F};
    } else {
        return false;  // a continuation byte, C0, C1 (overlong only) or F5-FF
    }
    return true;
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view bytes, bool& valid)
{
    std::u16string out;
    out.reserve(bytes.size());
    valid = true;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        SequenceStart start{};
        if (!sequenceStartedBy(lead, start)) {
            out += kReplacement;
            valid = false;
            ++i;
            continue;
        }
        char32_t code = lead & (0x3F >> start.continuations);
        unsigned char lowest = start.secondLowest;
        unsigned char highest = start.secondHighest;
        int taken = 0;
        std::size_t next = i + 1;
        for (; taken < start.continuations && next < bytes.size(); ++taken, ++next) {
            auto byte = static_cast<unsigned char>(bytes[next]);
            if (byte < lowest || byte > highest) {
                break;
            }
            code = (code << 6) | (byte & 0x3F);
            lowest = 0x80;
            highest = 0xBF;
        }
        // What was taken, however little, is one replacement; the byte that
        // broke the sequence starts the next.
        if (taken < start.continuations || isSurrogate(code)) {
            out += kReplacement;
            valid = false;
        } else {
            appendUtf16(out, code);
        }
        i = next;
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            char32_t low = text[++i];
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (isSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace platform::portable
