// Reads a program's face back through Windows itself: its icons, its
// version information, and what the system made of its own manifest. The
// commands run in turn, so that one start answers several questions:
//
//   face_probe icons FILE OUT.png   the number of icon groups; the size and
//                                   middle colour of the icon that Windows
//                                   takes out at each size of an icon file
//                                   (16, 20, 24, 32, 40, 48, 256 pixels);
//                                   the largest drawn into OUT.png
//   face_probe version FILE         the version information, as the lines of
//                                   a version-info file (version_readback.h)
//   face_probe dpi                  this process's DPI awareness, the DPI
//                                   settings the system read from its
//                                   manifest, and its ANSI code page
//
// Prints UTF-8 lines; exits with 1 and a line on standard error when a
// command fails.
#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include "dpi_readback.h"
#include "icon_readback.h"
#include "png_file.h"
#include "text.h"
#include "version_readback.h"

namespace {

using face_probe::utf8FromUtf16;

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int fail(const std::string& what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "face_probe: %s\n", what.c_str());
    return 1;
}

std::string hexColour(std::uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

int icons(const std::wstring& file, const std::wstring& picture)
{
    int groups = face_probe::iconGroupCount(file);
    if (groups < 0) {
        return fail("ExtractIconExW cannot read " + utf8FromUtf16(file));
    }
    print("groups=" + std::to_string(groups));
    face_probe::Drawing largest;
    int largestWidth = 0;
    for (int requested : {16, 20, 24, 32, 40, 48, 256}) {
        face_probe::Icon icon = face_probe::extractIcon(file, requested);
        if (!icon) {
            print("icon " + std::to_string(requested) + "=none");
            continue;
        }
        int width = 0;
        int height = 0;
        if (!face_probe::iconSize(icon.get(), width, height)) {
            return fail("GetIconInfo cannot read the icon of " + std::to_string(requested));
        }
        face_probe::Drawing drawing;
        if (!face_probe::drawIcon(icon.get(), width, height, drawing)) {
            return fail("DrawIconEx cannot draw the icon of " + std::to_string(requested));
        }
        print("icon " + std::to_string(requested) + "=" + std::to_string(width) + "x" + std::to_string(height) + " " +
              hexColour(drawing.middle));
        if (width > largestWidth) {
            largestWidth = width;
            largest = std::move(drawing);
        }
    }
    if (largestWidth == 0) {
        return fail("Windows takes no icon out of " + utf8FromUtf16(file));
    }
    if (!face_probe::writePng(picture, largest.width, largest.height, largest.rgba)) {
        return fail("cannot write " + utf8FromUtf16(picture));
    }
    print("drawn=" + std::to_string(largestWidth));
    return 0;
}

int version(const std::wstring& file)
{
    std::vector<std::string> lines;
    std::string failure;
    if (!face_probe::readVersionInformation(file, lines, failure)) {
        return fail(failure);
    }
    for (const std::string& line : lines) {
        print(line);
    }
    return 0;
}

int dpi()
{
    print("dpi awareness=" + face_probe::dpiAwareness());
    print("manifest dpiAware=" +
          face_probe::manifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"));
    print("manifest dpiAwareness=" +
          face_probe::manifestSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"));
    print("code page=" + std::to_string(face_probe::ansiCodePage()));
    return 0;
}

int usage()
{
    return fail("usage: face_probe [icons FILE OUT.png] [version FILE] [dpi]...");
}

}  // namespace

int main()
{
    // Lines end in LF alone, and the text goes out as the bytes it is.
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return fail("CommandLineToArgvW failed");
    }
    std::vector<std::wstring> words(arguments + 1, arguments + count);
    LocalFree(arguments);
    if (words.empty()) {
        return usage();
    }
    for (std::size_t i = 0; i < words.size();) {
        int status = 0;
        if (words[i] == L"icons" && i + 2 < words.size()) {
            status = icons(words[i + 1], words[i + 2]);
            i += 3;
        } else if (words[i] == L"version" && i + 1 < words.size()) {
            status = version(words[i + 1]);
            i += 2;
        } else if (words[i] == L"dpi") {
            status = dpi();
            i += 1;
        } else {
            return usage();
        }
        if (status != 0) {
            return status;
        }
    }
    return 0;
}
