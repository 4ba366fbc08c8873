// Argument splitting, of the command line and of "Cmd". The rule takes
// text away but never makes any: blanks between pieces go, and so do the
// two quotes around a piece that starts with one. So each piece must be
// found in the input, in order, either as it stands (no blank in it, ended
// by a blank or the end) or right after a quote (ended by a quote or the
// end); a piece holds a blank only in the second case, and nothing but
// blanks lies between pieces. One quirk the callers live with: a blank at
// the very start ends an empty first piece (the command line is trimmed
// before it is split, and "Cmd" drops empty pieces).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/command_line.h"
#include "support/trimmed.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "argument invariant broken: %s\n", what);
    __builtin_trap();
}

std::size_t skipBlanks(const std::string& text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    return at;
}

bool followsAt(const std::string& text, std::size_t at, const std::string& piece)
{
    return text.compare(at, piece.size(), piece) == 0 && at + piece.size() <= text.size();
}

void checkPieces(const std::string& text, const StringList& pieces)
{
    std::size_t at = 0;
    auto piece = pieces.begin();
    if (!text.empty() && text.front() == ' ') {
        if (piece == pieces.end() || !piece->empty()) {
            fail("a leading blank did not end an empty first piece");
        }
        ++piece;
        at = skipBlanks(text, 0);
    }
    for (; piece != pieces.end(); ++piece) {
        if (at >= text.size()) {
            fail("a piece after the end of the text");
        }
        if (text[at] == '"') {
            if (!followsAt(text, at + 1, *piece)) {
                fail("a quoted piece is not the text after its quote");
            }
            std::size_t after = at + 1 + piece->size();
            if (piece->find('"') != std::string::npos || (after < text.size() && text[after] != '"')) {
                fail("a quoted piece does not run to the next quote");
            }
            at = after < text.size() ? after + 1 : after;
        } else {
            if (!followsAt(text, at, *piece) || piece->empty()) {
                fail("a plain piece is not the text where it starts");
            }
            if (piece->find(' ') != std::string::npos) {
                fail("a blank in a piece that was not quoted");
            }
            at += piece->size();
            if (at < text.size() && text[at] != ' ') {
                fail("a plain piece ends before a blank");
            }
        }
        at = skipBlanks(text, at);
    }
    if (at != text.size()) {
        fail("text left over after the last piece");
    }
}

bool isWhite(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

std::string trimmedWhiteSpace(const std::string& text)
{
    return fuzz::trimmed(text, isWhite);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::string padding = input.ConsumeRandomLengthString(4);
    std::string text = input.ConsumeRemainingBytesAsString();

    // "Cmd": appended to what the list already holds.
    StringList pieces{"kept"};
    splitArguments(text, pieces);
    if (pieces.empty() || pieces.front() != "kept") {
        fail("splitting disturbed the list's earlier entries");
    }
    pieces.erase(pieces.begin());
    checkPieces(text, pieces);

    // The command line: white space around it counts for nothing, and the
    // first piece (the program) goes.
    std::string inner = trimmedWhiteSpace(text);
    StringList arguments;
    parseCommandLineText("program " + inner, arguments);
    StringList expected;
    splitArguments(inner, expected);
    if (arguments != expected) {
        fail("the command line's arguments are not the split of the text after the program");
    }
    std::string white;
    for (char byte : padding) {
        white += " \t\r\n\v\f"[static_cast<unsigned char>(byte) % 6];
    }
    StringList plain;
    StringList padded;
    parseCommandLineText(text, plain);
    parseCommandLineText(white + text + white, padded);
    if (plain != padded) {
        fail("white space around the command line changed its arguments");
    }
    return 0;
}
