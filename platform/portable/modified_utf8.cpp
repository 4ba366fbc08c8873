#include "platform/portable/modified_utf8.h"

#include "platform/portable/utf8.h"

namespace platform::portable {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

unsigned char byteAt(std::string_view bytes, std::size_t index)
{
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// True when a surrogate's three-byte encoding starts at `index` (its
// second byte A0-BF); `lead` says whether it is a high one (A0-AF).
bool surrogateStartsAt(std::string_view bytes, std::size_t index, bool& lead)
{
    const unsigned char second = byteAt(bytes, index + 1);
    if (byteAt(bytes, index) != 0xED || second < 0xA0 || second > 0xBF) {
        return false;
    }
    lead = second <= 0xAF;
    return true;
}

// The surrogate encoded at `index`; `length` is how many bytes it took,
// 3 when whole, fewer when cut short (then the value is meaningless).
char16_t surrogateAt(std::string_view bytes, std::size_t index, std::size_t& length)
{
    const unsigned char third = byteAt(bytes, index + 2);
    if (!isContinuation(third)) {
        length = 2;
        return 0;
    }
    length = 3;
    return static_cast<char16_t>(0xD000 | ((byteAt(bytes, index + 1) & 0x3F) << 6) | (third & 0x3F));
}

}  // namespace

std::u16string utf16FromModifiedUtf8(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    // Runs of ordinary UTF-8 go to the UTF-8 decoder whole; only the two
    // forms of its own are read here. C0 and ED never continue a sequence,
    // so a run never ends inside one.
    std::size_t runStart = 0;
    auto flushRun = [&](std::size_t end) {
        bool valid = true;
        out += utf16FromUtf8(bytes.substr(runStart, end - runStart), valid);
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        bool high = false;
        if (byteAt(bytes, i) == 0xC0 && byteAt(bytes, i + 1) == 0x80) {
            flushRun(i);
            out += u'\0';
            i += 2;
        } else if (surrogateStartsAt(bytes, i, high)) {
            flushRun(i);
            std::size_t length = 0;
            const char16_t first = surrogateAt(bytes, i, length);
            i += length;
            bool secondHigh = true;
            if (length == 3 && high && surrogateStartsAt(bytes, i, secondHigh) && !secondHigh) {
                std::size_t secondLength = 0;
                const char16_t second = surrogateAt(bytes, i, secondLength);
                if (secondLength == 3) {
                    out += first;
                    out += second;
                    i += secondLength;
                } else {
                    out += kReplacement;  // the high one, alone; the cut low one is next
                }
            } else {
                out += kReplacement;
            }
        } else {
            ++i;
            continue;
        }
        runStart = i;
    }
    flushRun(bytes.size());
    return out;
}

}  // namespace platform::portable
