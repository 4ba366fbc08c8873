// A PNG writer for what the face probe draws: 8-bit RGBA, one IDAT chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace face_probe {

// Writes `rgba` (rows from the top, four bytes a pixel) as the PNG file
// `path`. False when the file cannot be written.
bool writePng(const std::wstring& path, std::uint32_t width, std::uint32_t height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace face_probe
