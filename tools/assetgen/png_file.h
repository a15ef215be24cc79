#pragma once
// PNG files, the desktop's picture format: eight bits a channel with alpha, no interlace.

#include <cstdint>
#include <vector>

namespace assetgen {

// A PNG file of @p rgba, @p width x @p height pixels of four bytes each (red, green, blue,
// alpha), top row first.
std::vector<uint8_t> PngFile(int32_t width, int32_t height, const std::vector<uint8_t>& rgba);

}  // namespace assetgen
