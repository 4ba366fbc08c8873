// The argument area of the single-instance block. Any process of the user
// can write the block, so decoding must hold for every area; encoding must
// give back what the block's rule says a primary receives.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "instance/instance_block.h"

namespace {

using Area = unsigned char[kArgumentAreaSize];

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "instance_block: %s\n", what);
    std::abort();
}

// The strings each followed by a NUL: the part of the area they came from.
std::string joined(const StringList& pieces)
{
    std::string bytes;
    for (const std::string& piece : pieces) {
        bytes += piece;
        bytes += '\0';
    }
    return bytes;
}

void checkDecoding(const Area& area)
{
    StringList pieces = readArguments(area);
    std::string prefix = joined(pieces);
    // The last byte can only be the second NUL of the end, never content.
    if (prefix.size() > kArgumentAreaSize - 1) {
        broken("the decoded strings take more than the area holds");
    }
    if (std::memcmp(prefix.data(), area, prefix.size()) != 0) {
        broken("the decoded strings are not the area's bytes");
    }
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        if (pieces[n].find('\0') != std::string::npos || (n > 0 && pieces[n].empty())) {
            broken("a decoded string holds a NUL or is an empty one after the first");
        }
    }
    // Either a double NUL ended the list or no NUL closes what follows.
    bool ended = !pieces.empty() && area[prefix.size()] == 0;
    bool unfinished = std::find(area + prefix.size(), area + kArgumentAreaSize - 1, 0) == area + kArgumentAreaSize - 1;
    if (!ended && !unfinished) {
        broken("decoding stopped before the end of the list");
    }
    // What was read can be written again and reads the same.
    Area again;
    if (!pieces.empty() && (!writeArguments(pieces, again) || readArguments(again) != pieces)) {
        broken("the decoded strings do not survive writing them again");
    }
}

// What the primary receives for `arguments`: no arguments arrive as one
// empty string, and an empty argument after the first ends the list.
StringList received(const StringList& arguments)
{
    if (arguments.empty()) {
        return StringList{""};
    }
    auto end = std::find_if(arguments.begin() + 1, arguments.end(), [](const std::string& a) { return a.empty(); });
    return StringList(arguments.begin(), end);
}

void checkEncoding(FuzzedDataProvider& input)
{
    StringList arguments;
    std::size_t encodedSize = 1;
    while (input.remaining_bytes() > 0 && arguments.size() < 600) {
        // A command line holds no NUL.
        std::string argument = input.ConsumeRandomLengthString(1200);
        argument.erase(std::remove(argument.begin(), argument.end(), '\0'), argument.end());
        encodedSize += argument.size() + 1;
        arguments.push_back(argument);
    }
    Area area;
    std::memset(area, 0x5A, kArgumentAreaSize);
    bool written = writeArguments(arguments, area);
    if (written != (encodedSize <= kArgumentAreaSize)) {
        broken("writing succeeded or failed against the area's size");
    }
    if (!written) {
        if (!std::all_of(area, area + kArgumentAreaSize, [](unsigned char b) { return b == 0x5A; })) {
            broken("a failed write changed the area");
        }
        return;
    }
    std::string expected = joined(arguments);
    expected.resize(kArgumentAreaSize, '\0');
    if (std::memcmp(expected.data(), area, kArgumentAreaSize) != 0) {
        broken("the area is not the arguments each ended by a NUL, then zeros");
    }
    if (readArguments(area) != received(arguments)) {
        broken("reading the written area does not give the arguments back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Area area = {};
    std::memcpy(area, data, std::min(size, kArgumentAreaSize));
    checkDecoding(area);
    FuzzedDataProvider input(data, size);
    checkEncoding(input);
    return 0;
}
