#include "tools/assetgen/program_sign.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/png_file.h"

namespace assetgen {

namespace {

uint8_t Channel(double value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

void DrawProgramSign(Canvas& c) {
    const Shape die = RoundRect(2, 2, 28, 28, 6);
    c.fill(die, Linear(0, 2, {236, 84, 68}, 0, 30, {140, 20, 18}));
    c.fill(Outline(die, 1.2), Solid({84, 12, 10}));
    c.fill(Ellipse(16, 8, 10, 3.5), Solid(kWhite), 0.2);
    for (const auto& [x, y] :
         {std::pair{9.5, 9.5}, {22.5, 9.5}, {16.0, 16.0}, {9.5, 22.5}, {22.5, 22.5}})
        c.fill(Circle(x, y, 2.8), Radial(x - 0.8, y - 0.8, 3.5, kWhite, kIvoryShade));
}

// Drawn once on black and once on white: a pixel the sign covers by a with colour c shows
// a * c on black and a * c + (1 - a) * 255 on white, which gives back both a and c.
std::vector<uint8_t> ProgramSignPng(int32_t side) {
    const int32_t scale = side / kProgramSignSide;
    Canvas onBlack(kProgramSignSide, kProgramSignSide, scale, {0, 0, 0});
    Canvas onWhite(kProgramSignSide, kProgramSignSide, scale, kWhite);
    DrawProgramSign(onBlack);
    DrawProgramSign(onWhite);
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(side) * side * 4);
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const Colour b = FromPixel(onBlack.bitmap().pixel(x, y));
            const Colour w = FromPixel(onWhite.bitmap().pixel(x, y));
            const double a = 1 - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / (3 * 255.0);
            const double k = a > 0 ? 1 / a : 0;
            rgba.insert(rgba.end(),
                        {Channel(b.r * k), Channel(b.g * k), Channel(b.b * k), Channel(a * 255)});
        }
    }
    return PngFile(side, side, rgba);
}

}  // namespace assetgen
