#include "vmhost/jar_manifest.h"

#include <cstddef>

#include "platform/portable/ascii_case.h"
#include "vmhost/zip_entry.h"

namespace {

// A manifest beyond this is no real one; not worth reading before the VM starts.
constexpr std::size_t kManifestSizeLimit = 1024 * 1024;

// The VM looks the manifest up by this exact name. (Java's JarFile would
// also take another letter case, but the VM's class-data archive code, whose
// view of the class path the launcher needs, does not.)
const char* const kManifestName = "META-INF/MANIFEST.MF";

bool isAsciiLetter(char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool isAsciiDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

using platform::portable::equalsIgnoringAsciiCase;
using platform::portable::toLowerAscii;

// The line that starts at `at`, with `at` moved past its end (CR LF, LF or
// CR); `ended` says whether it had one. False at the text's end.
bool nextLine(const std::string& text, std::size_t& at, std::string& line, bool& ended)
{
    if (at >= text.size()) {
        return false;
    }
    std::size_t end = text.find_first_of("\r\n", at);
    ended = end != std::string::npos;
    line = text.substr(at, ended ? end - at : std::string::npos);
    at = ended ? end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1) : text.size();
    return true;
}

// The lines of the main section with their continuations joined. A last
// line without its end does not count: Java's manifest reader drops it too.
StringList mainSectionLines(const std::string& manifest)
{
    StringList lines;
    std::size_t at = 0;
    std::string line;
    bool ended = false;
    while (nextLine(manifest, at, line, ended)) {
        if (!ended || line.empty()) {
            break;
        }
        if (line[0] == ' ') {
            if (!lines.empty()) {
                lines.back().append(line, 1, std::string::npos);
            }
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

// The value of the last line of `attribute`; empty when there is none.
std::string attributeValue(const StringList& lines, const std::string& attribute)
{
    std::string value;
    for (const std::string& line : lines) {
        std::size_t colon = line.find(':');
        if (colon != std::string::npos && line.compare(colon, 2, ": ") == 0
            && equalsIgnoringAsciiCase(line.substr(0, colon), attribute)) {
            value = line.substr(colon + 2);
        }
    }
    return value;
}

int hexValue(char digit)
{
    if (isAsciiDigit(digit)) {
        return digit - '0';
    }
    char lower = toLowerAscii(digit);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// %XX sequences as the bytes they stand for; a '%' without two hex digits
// after it stays as it is.
std::string percentDecoded(const std::string& text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        int high = at + 2 < text.size() ? hexValue(text[at + 1]) : -1;
        int low = at + 2 < text.size() ? hexValue(text[at + 2]) : -1;
        if (text[at] == '%' && high >= 0 && low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

// The URL scheme that `piece` starts with (letter, then letters, digits,
// '+', '-' or '.', up to a ':'); empty for a plain relative path. A drive
// letter looks like a scheme too, and Java's class path drops it as one.
std::string urlScheme(const std::string& piece)
{
    if (piece.empty() || !isAsciiLetter(piece[0])) {
        return std::string();
    }
    for (std::size_t at = 1; at < piece.size(); ++at) {
        char byte = piece[at];
        if (byte == ':') {
            return piece.substr(0, at);
        }
        if (!isAsciiLetter(byte) && !isAsciiDigit(byte) && byte != '+' && byte != '-' && byte != '.') {
            break;
        }
    }
    return std::string();
}

// The path of a file URL, given what follows "file:": an empty or
// "localhost" authority dropped, another host kept as a UNC path's start,
// and the '/' in front of a drive letter ("/C:/...") dropped.
std::string fileUrlPath(const std::string& rest)
{
    std::string path = rest;
    if (path.compare(0, 2, "//") == 0) {
        std::size_t slash = path.find('/', 2);
        std::string authority = path.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        if (authority.empty() || equalsIgnoringAsciiCase(authority, "localhost")) {
            path = slash == std::string::npos ? std::string() : path.substr(slash);
        }
    }
    if (path.size() >= 3 && path[0] == '/' && isAsciiLetter(path[1]) && path[2] == ':') {
        path.erase(0, 1);
    }
    return path;
}

// The manifest as the VM's archive code sees it before it looks at lines:
// every CR before an LF dropped, then every LF followed by a space dropped
// with the space, which joins continuation lines (in one pass each).
std::string joinedAsArchived(const std::string& manifest)
{
    std::string withoutCr;
    for (std::size_t at = 0; at < manifest.size(); ++at) {
        if (!(manifest[at] == '\r' && at + 1 < manifest.size() && manifest[at + 1] == '\n')) {
            withoutCr += manifest[at];
        }
    }
    std::string joined;
    for (std::size_t at = 0; at < withoutCr.size(); ++at) {
        if (withoutCr[at] == '\n' && at + 1 < withoutCr.size() && withoutCr[at + 1] == ' ') {
            ++at;
        } else {
            joined += withoutCr[at];
        }
    }
    return joined;
}

}  // namespace

bool readJarManifest(const std::string& jarPath, std::string& manifest)
{
    return readZipEntry(jarPath, kManifestName, kManifestSizeLimit, manifest);
}

StringList manifestClassPath(const std::string& manifest)
{
    StringList paths;
    for (const std::string& piece : splitText(attributeValue(mainSectionLines(manifest), "Class-Path"), " ")) {
        std::string scheme = urlScheme(piece);
        std::string path;
        if (scheme.empty()) {
            path = piece;
        } else if (equalsIgnoringAsciiCase(scheme, "file")) {
            path = fileUrlPath(piece.substr(scheme.size() + 1));
        } else {
            continue;
        }
        path = percentDecoded(path);
        // "%00" would cut the path short where a C string ends; Java's class
        // path cannot use such a path either.
        if (!path.empty() && path.find('\0') == std::string::npos) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::string manifestMainClass(const std::string& manifest)
{
    std::string value = attributeValue(mainSectionLines(manifest), "Main-Class");
    // `java -jar` ignores blanks and tabs around the name.
    const char* const blanks = " \t";
    std::size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    return value.substr(first, value.find_last_not_of(blanks) - first + 1);
}

StringList manifestClassPathAsArchived(const std::string& manifest)
{
    const std::string text = joinedAsArchived(manifest);
    const std::string attribute = "Class-Path: ";
    std::string value;
    // Only lines that end in LF: a last line without one is not looked at.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        if (text.compare(at, attribute.size(), attribute) == 0) {
            value = text.substr(at + attribute.size(), end - at - attribute.size());
        }
    }
    StringList pieces;
    for (std::string& piece : splitText(value, " ")) {
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}
