#pragma once
// The program's own sign, a red die showing five: the windows' icon and the desktop's
// icon files are the one drawing.

#include <cstdint>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

constexpr int32_t kProgramSignSide = 32;

// Draws the sign on a kProgramSignSide square; what it leaves uncovered keeps the canvas's
// background.
void DrawProgramSign(Canvas& c);

// The sign as a PNG file of @p side x @p side pixels (a multiple of kProgramSignSide),
// transparent around the die and through its anti-aliased edge.
std::vector<uint8_t> ProgramSignPng(int32_t side);

}  // namespace assetgen
