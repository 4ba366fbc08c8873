#include "icon_readback.h"

#include <shellapi.h>

#include <utility>

namespace face_probe {

namespace {

constexpr int kMargin = 8;
// The light grey of a window's background, as blue, green, red.
constexpr std::uint8_t kBackground[3] = {0xF0, 0xF0, 0xF0};

}  // namespace

int iconGroupCount(const std::wstring& file)
{
    UINT count = ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0);
    return count == UINT_MAX ? -1 : static_cast<int>(count);
}

Icon extractIcon(const std::wstring& file, int requestedSize)
{
    HICON icon = nullptr;
    UINT id = 0;
    UINT extracted = PrivateExtractIconsW(file.c_str(), 0, requestedSize, requestedSize, &icon, &id, 1, 0);
    if (extracted != 1 || icon == nullptr) {
        return Icon();
    }
    return Icon(icon);
}

bool iconSize(HICON icon, int& width, int& height)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) {
        return false;
    }
    Bitmap colour(info.hbmColor);
    Bitmap mask(info.hbmMask);
    BITMAP bitmap{};
    if (colour) {
        if (GetObjectW(colour.get(), sizeof bitmap, &bitmap) == 0) {
            return false;
        }
        width = bitmap.bmWidth;
        height = bitmap.bmHeight;
        return true;
    }
    // A monochrome icon keeps its AND and XOR masks one above the other.
    if (!mask || GetObjectW(mask.get(), sizeof bitmap, &bitmap) == 0) {
        return false;
    }
    width = bitmap.bmWidth;
    height = bitmap.bmHeight / 2;
    return true;
}

bool drawIcon(HICON icon, int width, int height, Drawing& drawing)
{
    int canvasWidth = width + 2 * kMargin;
    int canvasHeight = height + 2 * kMargin;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = canvasWidth;
    // Negative: rows from the top, as PNG has them.
    format.bmiHeader.biHeight = -canvasHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) {
        return false;
    }
    void* bits = nullptr;
    Bitmap canvas(CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas || bits == nullptr) {
        return false;
    }
    HGDIOBJ previous = SelectObject(dc.get(), canvas.get());
    auto* pixels = static_cast<std::uint8_t*>(bits);
    std::size_t pixelCount = static_cast<std::size_t>(canvasWidth) * canvasHeight;
    for (std::size_t i = 0; i < pixelCount; ++i) {
        pixels[4 * i] = kBackground[0];
        pixels[4 * i + 1] = kBackground[1];
        pixels[4 * i + 2] = kBackground[2];
        pixels[4 * i + 3] = 0xFF;
    }
    bool drawn = DrawIconEx(dc.get(), kMargin, kMargin, icon, width, height, 0, nullptr, DI_NORMAL) != FALSE;
    GdiFlush();
    if (drawn) {
        // BGRA to RGBA; the canvas is opaque whatever the icon's alpha did to it.
        std::vector<std::uint8_t> rgba(pixelCount * 4);
        for (std::size_t i = 0; i < pixelCount; ++i) {
            rgba[4 * i] = pixels[4 * i + 2];
            rgba[4 * i + 1] = pixels[4 * i + 1];
            rgba[4 * i + 2] = pixels[4 * i];
            rgba[4 * i + 3] = 0xFF;
        }
        std::size_t middle = (static_cast<std::size_t>(kMargin + height / 2) * canvasWidth + kMargin + width / 2) * 4;
        drawing.middle = (std::uint32_t{rgba[middle]} << 16) | (std::uint32_t{rgba[middle + 1]} << 8) | rgba[middle + 2];
        drawing.width = static_cast<std::uint32_t>(canvasWidth);
        drawing.height = static_cast<std::uint32_t>(canvasHeight);
        drawing.rgba = std::move(rgba);
    }
    SelectObject(dc.get(), previous);
    return drawn;
}

}  // namespace face_probe
