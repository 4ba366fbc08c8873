// Prints each case of the UTF-8 table with what the table expects and what
// the decoder makes of it, one tab-separated line per case:
//   name, bytes, the table's UTF-16 units, the decoder's units, the table's
//   validity, the decoder's validity
// in hexadecimal ("-" for none), for DecodesAsJava.java to hold against
// Java's own decoder. Then the same for every sequence of one to three
// bytes drawn from the bytes where the rules change, and of four that starts
// with a lead byte of four or more, which the table has no expectation for
// ("*").
#include <cstdio>
#include <string>

#include "platform/portable/utf8.h"
#include "support/utf8_cases.h"

namespace {

std::string hexBytes(const std::string& bytes)
{
    std::string out;
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        out += digits;
    }
    return out.empty() ? "-" : out;
}

std::string hexUnits(const std::u16string& text)
{
    std::string out;
    char digits[6];
    for (char16_t unit : text) {
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(unit));
        out += out.empty() ? "" : " ";
        out += digits;
    }
    return out.empty() ? "-" : out;
}

const char* validity(bool valid) { return valid ? "valid" : "invalid"; }

void printCase(const char* name, const std::string& bytes, const char* expectedText, const char* expectedValidity)
{
    bool valid = false;
    std::u16string decoded = platform::portable::utf16FromUtf8(bytes, valid);
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", name, hexBytes(bytes).c_str(), expectedText, hexUnits(decoded).c_str(),
                expectedValidity, validity(valid));
}

// ASCII, the ends of each continuation range that a lead byte narrows, and
// each kind of lead byte at the ends of its kind.
const unsigned char kEdgeBytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                    0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFF};

void printSweep(std::string& prefix, int length)
{
    if (length == 0) {
        printCase("sweep", prefix, "*", "*");
        return;
    }
    for (unsigned char byte : kEdgeBytes) {
        prefix += static_cast<char>(byte);
        printSweep(prefix, length - 1);
        prefix.pop_back();
    }
}

}  // namespace

int main()
{
    for (const Utf8Case& testCase : utf8Cases()) {
        printCase(testCase.name, testCase.bytes, hexUnits(testCase.text).c_str(), validity(testCase.valid));
    }
    std::string prefix;
    for (int length = 1; length <= 3; ++length) {
        printSweep(prefix, length);
    }
    // A fourth byte adds something only after a lead byte of four.
    for (unsigned char lead : kEdgeBytes) {
        if (lead >= 0xF0 && lead <= 0xF4) {
            prefix.assign(1, static_cast<char>(lead));
            printSweep(prefix, 3);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
