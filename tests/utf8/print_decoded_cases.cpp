// Prints each case of the UTF-8 table with what the table expects and what
// the decoder makes of it, one tab-separated line per case:
//   name, bytes, the table's UTF-16 units, the decoder's units, the table's
//   validity, the decoder's validity
// in hexadecimal ("-" for none), for DecodesAsJava.java to hold against
// Java's own decoder.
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

}  // namespace

int main()
{
    for (const Utf8Case& testCase : utf8Cases()) {
        bool valid = false;
        std::u16string decoded = platform::portable::utf16FromUtf8(testCase.bytes, valid);
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", testCase.name, hexBytes(testCase.bytes).c_str(),
                    hexUnits(testCase.text).c_str(), hexUnits(decoded).c_str(), validity(testCase.valid),
                    validity(valid));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
