/*
 * Draws pictures, sprites and text into screen memory and reads pixels back to check decoding,
 * clipping and scrolling. The fixture first fills the memory with one ground colour, so that
 * untouched pixels can be recognised. Test data is made on the spot: ImageMagick writes a PCX file
 * and a PPM of the same picture, LoadStripes makes an SCN file whose colours tell the row, and
 * SheetOf packs sprites from codes written by hand. Line decoders are tested on a plain buffer,
 * and the scrolling tests compare whole saved screens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "common/display/memory_picture.h"
#include "common/display/pcx.h"
#include "common/display/scn.h"
#include "common/display/sprites.h"
#include "common/display/text.h"
#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

constexpr Color kGround = 9;

Bytes Pixels(Point from, int count) {
    Bytes pixels;
    for (int i = 0; i < count; ++i) pixels.push_back(getapixel(from + Point{i, 0}));
    return pixels;
}

// A sheet whose first `images` entries are all the same image.
SpriteSheet SheetOf(Size size, const Bytes& codes, int images = 1) {
    Bytes sheet;
    // Every table entry is the offset of the one image, which starts right behind the table: 2 for
    // a single entry, 512 for 256 entries.
    for (int i = 0; i < images; ++i) Append16(sheet, 2 * images);
    Append16(sheet, size.width);
    Append16(sheet, size.height);
    Append(sheet, codes);
    return sheet;
}

class Pictures : public ::testing::Test {
protected:
    Pictures() {
        Set640x480Mode();
        // Rows below the visible 480 are filled too, since the copying test draws at row 815.
        FillRect({0, 0, kScreenWidth, platform::kTableMemoryRows}, kGround);
    }

    // A busy picture by another program, with components that six bits hold exactly. Without a
    // limit it has all the colours that the dialog screen shows.
    Bytes ForeignPcx(Size size = platform::kDialogScreen, int colours = kDialogColors) {
        const std::string extent = std::to_string(size.width) + 'x' + std::to_string(size.height);
        // The fixed seed makes the picture repeatable. Posterizing leaves the levels 0, 85, 170
        // and 255, which are 0, 21, 42 and 63 in six bits. One run writes both files, so they hold
        // the same pixels.
        ChildProcess convert({"convert", "-seed", "1", "-size", extent, "plasma:", "-colors",
                              std::to_string(colours), "-posterize", "4", "-depth", "8", "-type",
                              "palette", "-write", home.PathOf("a.ppm"), home.PathOf("a.pcx")});
        EXPECT_EQ(convert.Wait(), 0);
        return home.Read("a.pcx").value();
    }

    // A picture whose row y is all of colour y mod 16.
    void LoadStripes(int rows) {
        Bytes file;
        for (int y = 0; y < rows; ++y) {
            // A code is a count byte followed by a colour byte, and 8 runs of 80 fill the 640
            // pixels. Row 18 has colour 2, so its codes are 0x0250 with the low byte first.
            for (int run = 0; run < 8; ++run) Append16(file, (y % 16) << 8 | 80);
        }
        home.Write("a.scn", file);
        LoadSCN(platform::HomePath("a.scn"), file.size(), rows);
    }

    TemporaryHome home;
    Script script;
};

TEST_F(Pictures, PcxAgreesWithImageMagick) {
    const Bytes file = ForeignPcx();
    Set320x200Mode();
    ASSERT_EQ(DrawPCX(file), PcxResult::Ok);
    // An empty rectangle means that no pixel differs.
    EXPECT_EQ(ChangedArea(LoadPicture(home.PathOf("a.ppm")), CurrentScreen()), RECT{});

    // The table screen decodes it as a picture on screen and as the picture kept in memory.
    home.Write("b.pcx", ForeignPcx(platform::kTableScreen, kTableColors));
    Set640x480Mode();
    ASSERT_EQ(LoadPCX(platform::HomePath("b.pcx")), PcxResult::Ok);
    EXPECT_EQ(ChangedArea(LoadPicture(home.PathOf("a.ppm")), CurrentScreen()), RECT{});
    Set640x480Mode();
    LoadFullPCX(platform::HomePath("b.pcx"), home.Read("b.pcx")->size());
    DrawMemoryPCX();
    EXPECT_EQ(ChangedArea(LoadPicture(home.PathOf("a.ppm")), CurrentScreen()), RECT{});
}

TEST_F(Pictures, RefusedPcxLeavesTheScreenAlone) {
    const Bytes good = ForeignPcx();
    // Works on a copy, so that each case differs from the good file in one byte.
    const auto changed = [&good](std::size_t offset, std::uint8_t value) {
        Bytes file = good;
        file[offset] = value;
        return file;
    };
    EXPECT_EQ(LoadPCX("pic\\nothing.pcx"), PcxResult::CannotOpen);
    // The PCX header has 128 bytes, so 127 is one short. The palette takes the last 768 bytes with
    // its marker just ahead, at 769 from the end; a file cut to 200 bytes has a header but no such
    // marker.
    EXPECT_EQ(DrawPCX(ByteView(good).first(127)), PcxResult::ShortHeader);
    EXPECT_EQ(DrawPCX(changed(1, 3)), PcxResult::NotPcx);
    EXPECT_EQ(DrawPCX(changed(3, 1)), PcxResult::NotEightBits);
    EXPECT_EQ(DrawPCX(changed(good.size() - 769, 0)), PcxResult::NoPalette);
    EXPECT_EQ(DrawPCX(ByteView(good).first(200)), PcxResult::NoPalette);
    EXPECT_THAT(Pixels({0, 0}, kScreenWidth), Each(kGround));
}

TEST_F(Pictures, PcxRunsStayInTheirRowAndMissingRowsAreSolid) {
    // 0xC5 asks for five sevens, but the row has three, and the other two are dropped rather than
    // carried over. In the second row 0xC0 is a run of none, so its 9 never appears. The third row
    // finds no data left and is filled with 0xFF, within the four pixels of the line despite the
    // width of 60000.
    const Bytes data{0xC5, 7, 1, 0xC0, 9, 2, 3};
    ByteReader codes(data);
    std::array<Color, 4> line{};
    ReadPcxLine(codes, 3, line);
    EXPECT_THAT(line, ElementsAre(7, 7, 7, 0));
    ReadPcxLine(codes, 3, line);
    EXPECT_THAT(line, ElementsAre(1, 2, 3, 0));
    ReadPcxLine(codes, 60000, line);
    EXPECT_THAT(line, Each(0xFF));
}

TEST_F(Pictures, ScnRowsHoldLiteralsRunsAndPatterns) {
    // 0x83 announces three literals, and 2, 7 is a run of two sevens. The codes 40, 46 and 184
    // stand for patterns of four pixels here. That makes 17 pixels; four runs of 127 bring it to
    // 525, and the last run is cut at 640. The next row therefore starts at 1, 8, with its missing
    // pixels zero.
    const Bytes data{0x83, 1, 2,   3, 2,   7, 4,   40, 4,   46, 4, 184,
                     127,  5, 127, 5, 127, 5, 127, 5,  127, 6,  1, 8};
    ByteReader codes(data);
    std::array<Color, kScnWidth> line{};
    ReadMemorySCNLine(codes, line);
    EXPECT_THAT(std::span(line).first(18),
                ElementsAre(1, 2, 3, 7, 7, 1, 10, 1, 10, 2, 0, 0, 2, 11, 4, 11, 4, 5));
    EXPECT_EQ(line.back(), 6);
    ReadMemorySCNLine(codes, line);
    EXPECT_THAT(std::span(line).first(2), ElementsAre(8, 0));
}

TEST_F(Pictures, ScrollingBringsACapturedNoisyBandBack) {
    LoadStripes(998);
    constexpr int kTop = 144;
    constexpr RECT kBand{0, 193, kScreenWidth, 379};
    BitBlt({0, 0}, BlitSource::Picture, {0, kTop, kScreenWidth, kTop + kScrollWindowRows});
    std::mt19937 noise(1);
    for (int y = kBand.top; y < kBand.bottom; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) putapixel({x, y}, static_cast<Color>(noise()));
    }
    const Bytes before = Transfer640ScreenToMemory();
    // The band is stored at picture row 193 + 144 = 337, where it stood on screen. This must come
    // after the noise is drawn and before scrolling, or the way back would show stripes instead.
    CreateMemorySCN(kBand, kBand.top + kTop);

    int top = kTop;
    for (; top < 580; top += kScrollStep) ScrollWindowUpFromSCN(top + kScrollWindowRows);
    // With the top at 580, screen row 1 shows picture row 581 and row 411 shows 991.
    EXPECT_EQ(getapixel({5, 1}), 581 % 16);
    EXPECT_EQ(getapixel({5, 411}), 991 % 16);
    for (; top > kTop; top -= kScrollStep) ScrollWindowDownFromSCN(top - kScrollStep);
    EXPECT_TRUE(Transfer640ScreenToMemory() == before);
}

// Steps taken together must leave what was drawn over the picture where single steps would.
TEST_F(Pictures, ScrollingSeveralStepsAtOnceIsScrollingThemInTurn) {
    LoadStripes(998);
    constexpr int kTop = 144;
    // Each call redraws the same picture and the same seeded noise, so runs with different batches
    // start alike. The noise is not captured into the picture, so whatever scrolls out is gone.
    const auto scroll = [](bool up, std::initializer_list<int> batches) {
        BitBlt({0, 0}, BlitSource::Picture, {0, kTop, kScreenWidth, kTop + kScrollWindowRows});
        std::mt19937 noise(1);
        for (int y = 100; y < 300; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) putapixel({x, y}, static_cast<Color>(noise()));
        }
        int top = kTop;
        for (const int steps : batches) {
            const int rows = steps * kScrollStep;
            // Going up, the call gets the first picture row below the window, before the top
            // moves. Going down, the top moves first, because the call gets the new top row.
            if (up) {
                ScrollWindowUpFromSCN(top + kScrollWindowRows, rows);
                top += rows;
            } else {
                top -= rows;
                ScrollWindowDownFromSCN(top, rows);
            }
        }
        return Transfer640ScreenToMemory();
    };
    for (const bool up : {true, false}) {
        // Both lists add up to 12 steps.
        EXPECT_TRUE(scroll(up, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) ==
                    scroll(up, {1, 3, 2, 5, 1}));
    }
}

TEST_F(Pictures, CopiesAreCutOffAndMayOverlap) {
    LoadStripes(16);
    // The rectangle is cut at column 640 and at row 16, where the picture ends.
    ClearRect({630, 1, 700, 40});
    EXPECT_THAT(Pixels({629, 2}, 2), ElementsAre(kGround, 2));
    EXPECT_EQ(getapixel({0, 3}), kGround) << "wrapped into the next row";
    EXPECT_EQ(getapixel({639, 16}), kGround) << "below the picture";

    // Source and target overlap, one row apart. Row 10 must get the old row 9 and row 5 the old
    // row 4; copying from the top down in place would spread row 1 over them all.
    BitBlt({630, 2}, BlitSource::Screen, {630, 1, 640, 10});
    EXPECT_EQ(getapixel({635, 10}), 9);
    EXPECT_EQ(getapixel({635, 5}), 4);
    // Three columns fall off the left, so source column 630 lands in column 0. Row 818 comes from
    // row 5, which holds colour 4 since the copy above.
    BitBlt({-3, 815}, BlitSource::Screen, {627, 2, 900, 900});
    EXPECT_EQ(getapixel({0, 818}), 4);
    // Column 629 is ground and lands in 631, while 632 gets the 4 from column 630.
    BitBlt({631, 5}, BlitSource::Screen, {629, 5, 640, 6});
    EXPECT_THAT(Pixels({630, 5}, 3), ElementsAre(4, kGround, 4));
}

TEST_F(Pictures, ParkedPlanesHaveTheLeftmostPixelInTheHighBit) {
    FillRect({0, 0, kScreenWidth, kScreenHeight}, 0);
    putapixel({9, 1}, 0b0101);
    const Bytes planes = Transfer640ScreenToMemory();
    ASSERT_EQ(planes.size(), 153600U);
    // A row has 80 bytes, so pixel 9 of row 1 lies in byte 81, second bit from the left, 0x40.
    // Planes are 38400 bytes apart, and colour 0b0101 sets the first and the third.
    EXPECT_THAT((Bytes{planes[81], planes[38481], planes[76881], planes[115281]}),
                ElementsAre(0x40, 0, 0x40, 0));
    putapixel({9, 1}, 0);
    Transfer640ScreenFromMemory(planes);
    EXPECT_THAT(Pixels({8, 1}, 3), ElementsAre(0, 0b0101, 0));
}

TEST_F(Pictures, SpritesSkipRunAndCopy) {
    // The run's colour 0x13 is drawn as 3, as only four bits count. 0x80 is a count of no literals
    // and changes nothing. The skip of 130 passes the width of 5, yet the sixes are still drawn,
    // at column 140.
    const SpriteSheet sheet = SheetOf({5, 3}, {0, 2, 3, 0x13,              // skip, run
                                               0x80, 0x85, 0, 1, 2, 3, 4,  // literals
                                               0, 130, 3, 6});             // a long skip
    DrawObject({10, 20}, 0, sheet);
    EXPECT_THAT(Pixels({10, 20}, 6), ElementsAre(kGround, kGround, 3, 3, 3, kGround));
    EXPECT_THAT(Pixels({10, 21}, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(Pixels({139, 22}, 5), ElementsAre(kGround, 6, 6, 6, kGround));

    // Only row 1 of the sprite is drawn, as the end row 2 is exclusive. Two columns fall off the
    // left, which leaves 2, 3, 4.
    DrawPartialObject({-2, 50}, 0, sheet, 1, 2);
    EXPECT_THAT(Pixels({0, 50}, 3), Each(kGround));
    EXPECT_THAT(Pixels({0, 51}, 3), ElementsAre(2, 3, 4));
    EXPECT_EQ(getapixel({129, 52}), kGround);
}

TEST_F(Pictures, SpriteThatNeverReachesItsWidthEnds) {
    // These codes never advance, so drawing has to stop when they run out. The second call asks
    // for image 7000 of a sheet with one.
    DrawObject({0, 0}, 0, SheetOf({30000, 30000}, Bytes(5000, 0x80)));
    DrawObject({0, 0}, 7000, SheetOf({1, 1}, {1, 1}));
    EXPECT_THAT(Pixels({0, 0}, kScreenWidth), Each(kGround));
}

TEST_F(Pictures, TextTakesItsColourSpacingAndBoldness) {
    // Every character gets the same glyph: ink, cream and one skipped pixel. GetFontWidths must
    // follow, because it measures the sheets just put in place.
    fontbuf.fill(SheetOf({3, 1}, {0x82, kGlyphInk, kCream, 0, 1}, 256));
    GetFontWidths();
    EXPECT_EQ(StringWidth("A \t", Font::Figures), 3 + 1 + 4);
    EXPECT_EQ(StringWidth("A \t", Font::Prompt), 4 + 2 + 8);

    DisplayMessage("a\n`b`c", {0, 0}, kRed, Font::Small);
    // The ink takes the asked colour and the cream stays. The backquotes make b bold, which
    // doubles its ink and widens it to four pixels; the line break leaves no gap.
    EXPECT_THAT(Pixels({0, 0}, 9),
                ElementsAre(kRed, kCream, kGround, kRed, kRed, kCream, kGround, kRed, kCream));
    // Two glyphs are 6 wide, so centring on 100 starts them at 97.
    DisplayCenteredMessage("ab", {100, 1}, kRed, Font::Small);
    EXPECT_THAT(Pixels({96, 1}, 2), ElementsAre(kGround, kRed));
}

}  // namespace
}  // namespace tarrowyn::test
