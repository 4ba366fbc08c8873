// A file's icons as Windows itself takes them out for the shell: how many
// icon groups it has, and the image it picks from the first group at each
// size a view asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gdi_handles.h"

namespace face_probe {

// The number of icon groups in `file` (ExtractIconExW's count), or -1 when
// Windows cannot read the file.
int iconGroupCount(const std::wstring& file);

// The icon of the first group that Windows makes for `requestedSize`
// (PrivateExtractIconsW, as Explorer asks). An empty icon when there is none.
Icon extractIcon(const std::wstring& file, int requestedSize);

// The icon's real size, from its bitmaps. False when they cannot be read.
bool iconSize(HICON icon, int& width, int& height);

// A picture of an icon: drawn with DrawIconEx at its real size on a light
// background, with a margin around it; RGBA rows from the top.
struct Drawing {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
    // The colour of the icon's middle pixel, 0xRRGGBB.
    std::uint32_t middle = 0;
};

// Draws `icon` (of the given size) into `drawing`. False when the system
// cannot draw it.
bool drawIcon(HICON icon, int width, int height, Drawing& drawing);

}  // namespace face_probe
