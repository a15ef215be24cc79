/*
 * Tests gdi::Bitmap's storage, colour conversions, copying, clipped drawing and change stamp, plus
 * system colour resolution. Pixels are stored as 0x00RRGGBB, while COLORREF values hold red in the
 * lowest byte, so ToPixel and ToColorref swap the red and blue bytes and drop the top byte. A Mono
 * bitmap keeps only black or white, whether set one pixel at a time or by fill. Every write,
 * including those through a twin, changes stamp(); reads do not.
 */
#include "platform/gdi/bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "platform/gdi/colours.h"

namespace {

using gdi::Bitmap;

TEST(Bitmap, StartsFilledAndNeverNegative) {
    const Bitmap b(3, 2, Bitmap::Format::Rgb32, 0x123456);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 2);
    EXPECT_EQ(b.bitsPerPixel(), 32);
    EXPECT_EQ(b.pixels().size(), 6u);
    for (uint32_t p : b.pixels()) EXPECT_EQ(p, 0x123456u);
    // A negative width becomes 0, so there are no pixels even though the height is 5.
    const Bitmap empty(-4, 5);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_TRUE(empty.pixels().empty());
    // The top byte of a stored pixel is always clear.
    EXPECT_EQ(Bitmap(1, 1, Bitmap::Format::Rgb32, 0xFF00FF00).pixel(0, 0), 0x0000FF00u);
}

TEST(Bitmap, PixelLayoutIsRedGreenBlueFromTheHighByte) {
    struct Case {
        uint32_t colorref, pixel;
    };
    // E.g. 0x00123456 becomes pixel 0x00563412; ToColorref gives back only the low 24 bits, so a
    // flag byte of 0x02 is lost.
    const Case cases[] = {
        {0x000000FF, 0x00FF0000},                            // red
        {0x0000FF00, 0x0000FF00},                            // green
        {0x00FF0000, 0x000000FF},                            // blue
        {0x00123456, 0x00563412}, {0x02123456, 0x00563412},  // flag bits dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colorref);
        EXPECT_EQ(gdi::ToPixel(c.colorref), c.pixel);
        EXPECT_EQ(gdi::ToColorref(c.pixel), c.colorref & 0xFFFFFF);
    }
}

TEST(Bitmap, MonochromeKeepsTheNearerOfBlackAndWhite) {
    struct Case {
        uint32_t rgb, want;
    };
    // The rule sums the three channels. 383 or more is white, e.g. 0x7F8080 = 127+128+128 = 383,
    // and 0x808080 = 384 is white. 0xFF0000 = 255 and 0x7F7F7F = 381 are black.
    const Case
        cases[] =
            {
                {0x000000, 0x000000}, {0xFFFFFF, 0xFFFFFF}, {0x7F7F7F, 0x000000},
                {0x808080, 0xFFFFFF}, {0xFF0000, 0x000000}, {0xFFFF00, 0xFFFFFF},
                {0x7F8080, 0xFFFFFF},  // 383 of 765: the first sum that counts as white
                {0x7F7F80, 0x000000},  // 382
            };
    Bitmap mono(1, 1, Bitmap::Format::Mono);
    EXPECT_EQ(mono.bitsPerPixel(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb);
        mono.setPixel(0, 0, c.rgb);
        EXPECT_EQ(mono.pixel(0, 0), c.want);
        // fill follows the same black-or-white rule as setPixel.
        mono.fill(c.rgb);
        EXPECT_EQ(mono.pixel(0, 0), c.want);
    }
}

TEST(Bitmap, CopiesAreIndependentAndCompareByPixels) {
    Bitmap a(2, 2, Bitmap::Format::Rgb32, 0x111111);
    Bitmap b = a;
    EXPECT_EQ(a, b);
    // Changing the copy leaves the original's pixel at 0x111111.
    b.setPixel(1, 1, 0x222222);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.pixel(1, 1), 0x111111u);
    // Both have two pixels, but a different shape makes them unequal, as does a different format
    // at the same size.
    EXPECT_NE(Bitmap(2, 1), Bitmap(1, 2));
    EXPECT_NE(Bitmap(1, 1, Bitmap::Format::Rgb32), Bitmap(1, 1, Bitmap::Format::Mono));
}

// Draws a 2 x 2 picture "ab|cd" onto a 3 x 3 bitmap of '.' and lists the rows.
std::string DrawAt(int32_t x, int32_t y) {
    Bitmap picture(2, 2);
    picture.setPixel(0, 0, 'a');
    picture.setPixel(1, 0, 'b');
    picture.setPixel(0, 1, 'c');
    picture.setPixel(1, 1, 'd');
    Bitmap target(3, 3, Bitmap::Format::Rgb32, '.');
    target.draw(picture, x, y);
    std::string rows;
    for (int32_t r = 0; r < 3; ++r) {
        if (r > 0) rows += '|';
        for (uint32_t p : target.row(r)) rows += static_cast<char>(p);
    }
    return rows;
}

TEST(Bitmap, DrawCutsThePictureToTheBitmap) {
    struct Case {
        int32_t x, y;
        const char* want;
    };
    // Off-page parts are cut: at (-1,-1) only 'd' lands, at (0,0). The INT_MAX and INT_MIN rows
    // require the clipping sums not to wrap onto the page.
    const Case cases[] = {
        {0, 0, "ab.|cd.|..."},
        {1, 1, "...|.ab|.cd"},
        {2, 2, "...|...|..a"},
        {-1, -1, "d..|...|..."},
        {-1, 1, "...|b..|d.."},
        {3, 0, "...|...|..."},
        {-2, 0, "...|...|..."},
        {INT_MAX, INT_MAX, "...|...|..."},
        {INT_MIN, INT_MIN, "...|...|..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(DrawAt(c.x, c.y), c.want);
    }
}

// Every kind of write moves the stamp on, the twin's too; reading leaves it.
TEST(Bitmap, TheStampMovesOnAtEveryWrite) {
    Bitmap b(2, 2);
    // With a twin, writes through twin() and dropping the twin also count as writes to b.
    b.addDoubledTwin();
    const std::function<void()> writes[] = {
        [&] { b.setPixel(0, 0, 1); },        [&] { b.fill(2); },         [&] { b.row(1)[0] = 3; },
        [&] { b.draw(Bitmap(1, 1), 1, 1); }, [&] { b.twin()->fill(4); }, [&] { b.dropTwin(); },
    };
    uint64_t last = b.stamp();
    for (const auto& write : writes) {
        EXPECT_EQ(b.stamp(), last);
        // A row read through a const bitmap must leave the stamp alone; the EXPECT at the top of
        // the next pass checks this.
        static_cast<void>(std::as_const(b).row(0));
        write();
        EXPECT_NE(b.stamp(), last);
        last = b.stamp();
    }
    // A copy starts with a stamp of its own, different from the bitmap it came from.
    EXPECT_NE(Bitmap(b).stamp(), b.stamp());
}

TEST(SysColour, ResolvesStoredColours) {
    struct Case {
        uint32_t stored;
        uint32_t want;  // COLORREF
    };
    // A value with the top bit set names a system colour by its low byte, and an index past the
    // table gives black. Any other value keeps only its low 24 bits.
    const Case cases[] = {
        {0x8000000F, 0xF0F0F0},  // button face
        {0x80000012, 0x000000},  // button text
        {0x80000005, 0xFFFFFF},  // window
        {0x8000000D, 0xD77800},  // highlight, blue
        {0x80000010, 0xA0A0A0},  // button shadow
        {0x8000001F, 0x000000},  // past the last index
        {0x000000FF, 0x0000FF},  // plain red
        {0x01123456, 0x123456},  // flag bits dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(gdi::ResolveColour(c.stored), c.want);
    }
    // A negative index gives 0.
    EXPECT_EQ(gdi::SysColour(-1), 0u);
}

}  // namespace
