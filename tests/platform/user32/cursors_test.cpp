#include "platform/user32/cursors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace win;

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A 2 x 2 cursor, 24 bits, hot spot (1, 0): top row red and green, bottom row blue and a
// masked (see-through) pixel.
std::vector<uint8_t> TwoByTwoCursor() {
    std::vector<uint8_t> b;
    Put16(b, 0);
    Put16(b, 2);
    Put16(b, 1);  // directory
    b.insert(b.end(), {2, 2, 0, 0});
    Put16(b, 1);
    Put16(b, 0);  // entry: size, hot spot
    const uint32_t size = 40 + 2 * 8 + 2 * 4;
    Put32(b, size);
    Put32(b, 22);
    Put32(b, 40);
    Put32(b, 2);
    Put32(b, 4);
    Put16(b, 1);
    Put16(b, 24);  // header
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    b.insert(b.end(), {0xFF, 0, 0, 0, 0, 0, 0, 0});     // bottom row: blue, black
    b.insert(b.end(), {0, 0, 0xFF, 0, 0xFF, 0, 0, 0});  // top row: red, green
    b.insert(b.end(), {0x40, 0, 0, 0, 0x00, 0, 0, 0});  // mask, bottom-up
    return b;
}

TEST(CursorFile, ReadsPixelsHotSpotAndMask) {
    const auto image = ParseCursorFile(TwoByTwoCursor());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->hotX, 1);
    EXPECT_EQ(image->hotY, 0);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0}));
}

// A 1 x 1 cursor of @p bits a pixel whose palette holds @p colours entries (red, green,
// blue, ...) and whose one pixel has the colour index @p index.
std::vector<uint8_t> OnePixelCursor(uint16_t bits, uint32_t colours, uint8_t index) {
    std::vector<uint8_t> b{0, 0, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};  // directory, hot spot
    for (const uint32_t v :
         {40 + colours * 4 + 8, 22u, 40u, 1u, 2u, 1u | bits << 16u, 0u, 0u, 0u, 0u, colours, 0u})
        Put32(b, v);
    for (uint32_t k = 0; k < colours; ++k) Put32(b, 0xFF0000u >> (8 * (k % 3)));
    b.insert(b.end(), {static_cast<uint8_t>(index << (8 - bits)), 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// An index past the palette that the file holds names no colour and shows black; the
// reader never looks past the file for it (AddressSanitizer would say so).
TEST(CursorFile, AColourIndexPastThePaletteIsBlack) {
    const struct {
        uint16_t bits;
        uint32_t colours;
        uint8_t index;
        uint32_t want;
    } cases[] = {{8, 2, 1, 0xFF00FF00},
                 {8, 2, 2, 0xFF000000},
                 {8, 2, 255, 0xFF000000},
                 {1, 1, 1, 0xFF000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, index " << int{c.index});
        const auto image = ParseCursorFile(OnePixelCursor(c.bits, c.colours, c.index));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels, std::vector<uint32_t>{c.want});
    }
}

TEST(CursorFile, RefusesWhatIsNotACursor) {
    auto icon = TwoByTwoCursor();
    icon[2] = 1;  // an icon directory
    auto cut = TwoByTwoCursor();
    cut.resize(cut.size() - 3);
    for (const auto& bytes : {std::vector<uint8_t>{}, icon, cut})
        EXPECT_FALSE(ParseCursorFile(bytes));
}

TEST(ClassCursor, LoadSetRestoreAndDestroy) {
    const fs::path folder = fs::path(::testing::TempDir()) / "cursor-test";
    fs::create_directories(folder);
    const auto bytes = TwoByTwoCursor();
    std::ofstream(folder / "base.cur", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    EXPECT_EQ(LoadCursorFromFileA((folder.string() + "\\missing.cur").c_str()), 0);
    const HCURSOR cursor = LoadCursorFromFileA((folder.string() + "\\BASE.CUR").c_str());
    ASSERT_NE(cursor, 0);
    ASSERT_TRUE(CursorPicture(cursor));

    const intptr_t old = SetClassWord(1, GCL_HCURSOR, cursor);
    EXPECT_EQ(old, kArrowCursor);
    EXPECT_EQ(ClassCursor(), cursor);
    EXPECT_EQ(SetClassWord(1, GCL_HCURSOR, old), cursor);
    EXPECT_EQ(SetClassWord(1, -10, 5), 0);  // other class values are not kept
    EXPECT_EQ(DestroyCursor(cursor), 1);
    EXPECT_EQ(DestroyCursor(cursor), 0);
    EXPECT_FALSE(CursorPicture(cursor));
    EXPECT_EQ(DestroyCursor(kArrowCursor), 0);

    // A file far longer than any cursor (sparse: it takes no disk) is not one: not loaded.
    fs::resize_file(folder / "base.cur", uintmax_t{64} << 20);
    EXPECT_EQ(LoadCursorFromFileA((folder.string() + "\\base.cur").c_str()), 0);
    fs::remove_all(folder);
}

}  // namespace
