// The VM parameters: splitting into tokens, unquoting, and the rewrite of a
// memory percentage measured on arbitrary memory figures.
//
// Splitting: the tokens with the blank runs between them make the text
// again, and a blank inside a token has a quote before and after it in the
// token. Unquoting removes quotes and nothing else. A token that is no
// percentage after unquoting reaches the list as it is. The rewrite keeps
// everything before the numbers and puts "<kilobytes>K" after it, where the
// kilobytes are percentage/100 of the figure (within the double's rounding
// of one kilobyte), no more than a non-zero maximum and no less than the
// minimum (the minimum wins), and never beyond 32 bits.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "base/launcher_context.h"
#include "vmhost/memory_options.h"
#include "vmhost/vm_options.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "VM parameter invariant broken: %s\n", what);
    __builtin_trap();
}

std::string withoutQuotes(const std::string& text)
{
    std::string kept;
    for (char byte : text) {
        if (byte != '"') {
            kept += byte;
        }
    }
    return kept;
}

void checkSplitting(const std::string& text)
{
    std::string rebuilt;
    std::size_t start = text.find_first_not_of(' ');
    rebuilt.append(start == std::string::npos ? text.size() : start, ' ');
    while (start != std::string::npos) {
        std::size_t end = nextTokenEnd(text, start);
        if (end <= start || end > text.size() || (end < text.size() && text[end] != ' ')) {
            fail("a token does not end at a blank or the text's end");
        }
        std::string token = text.substr(start, end - start);
        for (std::size_t blank = token.find(' '); blank != std::string::npos; blank = token.find(' ', blank + 1)) {
            if (token.rfind('"', blank) == std::string::npos || token.find('"', blank) == std::string::npos) {
                fail("a blank inside a token is not between quotes");
            }
        }
        std::string unquoted = token;
        removeQuotes(unquoted);
        if (withoutQuotes(unquoted) != withoutQuotes(token) || unquoted.size() > token.size()) {
            fail("unquoting changed more than quotes");
        }
        if (token.find('"') == std::string::npos && unquoted != token) {
            fail("unquoting changed a token without quotes");
        }
        rebuilt += token;
        std::size_t next = text.find_first_not_of(' ', end);
        rebuilt.append((next == std::string::npos ? text.size() : next) - end, ' ');
        start = next;
    }
    if (rebuilt != text) {
        fail("the tokens and blanks do not make the text again");
    }
}

void checkPassedThrough(const std::string& text)
{
    LauncherContext context;
    StringList list;
    splitVmParameters(text, context, list);
    std::size_t index = 0;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;
         start = text.find_first_not_of(' ', nextTokenEnd(text, start))) {
        std::string token = text.substr(start, nextTokenEnd(text, start) - start);
        removeQuotes(token);
        if (token.empty()) {
            continue;
        }
        if (index >= list.size()) {
            fail("a token is missing from the list");
        }
        if (!isMemoryPercentage(token) && list[index] != token) {
            fail("a token that is no percentage was changed");
        }
        ++index;
    }
    if (index != list.size()) {
        fail("the list holds more than the tokens");
    }
}

// The numbers after the first digit or ':', as 32-bit values that wrap.
std::uint32_t numberAt(const std::string& text, std::size_t index)
{
    std::size_t at = text.find_first_of("0123456789:");
    std::uint32_t number = 0;
    std::size_t current = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == ':') {
            if (current == index) {
                return number;
            }
            ++current;
            number = 0;
        } else if (text[at] >= '0' && text[at] <= '9') {
            number = number * 10 + static_cast<std::uint32_t>(text[at] - '0');
        }
    }
    return current == index ? number : 0;
}

void checkRewrite(const std::string& token, const platform::MemoryFigures& figures)
{
    std::string rewritten = token;
    rewriteMemoryPercentage(rewritten, figures);
    std::size_t start = token.find_first_of("0123456789:");
    if (start == std::string::npos) {
        start = token.size();
    }
    if (rewritten.compare(0, start, token, 0, start) != 0) {
        fail("the rewrite changed the text before the numbers");
    }
    std::string size = rewritten.substr(start);
    if (size.size() < 2 || size.size() > 11 || size.back() != 'K' ||
        size.find_first_not_of("0123456789") != size.size() - 1) {
        fail("the rewrite is not a decimal number of kilobytes");
    }
    const std::uint64_t kilobytes = std::stoull(size.substr(0, size.size() - 1));
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    if (kilobytes > kLargest) {
        fail("a size beyond 32 bits");
    }

    char base = token.empty() ? '\0' : token.back();
    std::uint64_t figure = (base == 'T' || base == 't') ? figures.availableVirtual : figures.totalPhysical;
    unsigned __int128 share = static_cast<unsigned __int128>(figure >> 10) * numberAt(token, 0) / 100;
    std::uint64_t minimum = static_cast<std::uint64_t>(numberAt(token, 1)) * 1024;
    std::uint64_t maximum = static_cast<std::uint64_t>(numberAt(token, 2)) * 1024;
    unsigned __int128 expected = share;
    if (maximum != 0 && expected > maximum) {
        expected = maximum;
    }
    if (minimum > expected) {
        expected = minimum;
    }
    if (expected > kLargest) {
        expected = kLargest;
    }
    unsigned __int128 got = kilobytes;
    // The share is worked out in double: allow it one kilobyte either way.
    if (got + 1 < expected || got > expected + 1) {
        std::fprintf(stderr, "got %llu, expected %llu\n", static_cast<unsigned long long>(got),
                     static_cast<unsigned long long>(expected));
        fail("the rewritten size is not the share of the memory figure the rule gives");
    }
    if (numberAt(token, 0) <= 100 && minimum == 0 && kilobytes > (figure >> 10)) {
        fail("a share of at most 100 percent exceeds the memory figure");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    platform::MemoryFigures figures;
    figures.totalPhysical = input.ConsumeIntegral<std::uint64_t>();
    figures.availableVirtual = input.ConsumeIntegral<std::uint64_t>();
    std::string token = input.ConsumeRandomLengthString(64);
    std::string text = input.ConsumeRemainingBytesAsString();

    if (isMemoryPercentage(token)) {
        checkRewrite(token, figures);
    }
    checkSplitting(text);
    checkPassedThrough(text);
    return 0;
}
