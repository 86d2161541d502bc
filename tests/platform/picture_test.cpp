// From video memory to the pixels of a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/sdl/scaler.h"
#include "platform/video.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"

namespace tarrowyn::platform {
namespace {

constexpr Rgb kWhite = 0xFFFFFF;

// Draws the whole frame from scratch, which also serves as the reference for drawing in parts.
Frame Scaled(const Frame& frame, Size size) {
    Frame picture{size, std::vector<Rgb>(size.width * size.height)};
    Scaler(frame.size, size).Draw(frame, RectAt({}, frame.size), picture.pixels, size.width);
    return picture;
}

TEST(Screen, ShowsMemoryThroughThePaletteWithThePointerClippedOnTop) {
    const test::Script quiet;
    SetVideoMode(VideoMode::Table);
    SetPalette(std::to_array<DacColor>({{0, 0, 0}, {63, 32, 0}, {63, 63, 63}}));
    // The byte 0x11 shows as palette entry 1, so its 0x10 bit has no say in the colour. The 32 of
    // 63 in that entry comes out as 0x82.
    WriteVideoRow(479)[638] = 0x11;
    EXPECT_EQ(WriteVideoRow(kTableMemoryRows - 1).size(), 640);
    // A row outside video memory is an empty span, which callers can test for.
    EXPECT_TRUE(WriteVideoRow(kTableMemoryRows).empty() && WriteVideoRow(-1).empty());
    const Frame bare = test::CurrentScreen();
    EXPECT_EQ(bare.At({638, 479}), 0xFF8200);

    // The clear cell is the first of the second row. With the pointer at 638, 478 it falls on 638,
    // 479, where the coloured pixel must show through.
    const std::array<std::int16_t, 9> arrow{2, 2, 2, PointerOverlay::kClear, 2, 2, 2, 2, 2};
    ShowPointer({{638, 478}, {3, 3}, arrow, {0, 0, 1000, 1000}});
    EXPECT_EQ(test::ChangedArea(bare, test::CurrentScreen()), (RECT{638, 478, 640, 480}));
    EXPECT_EQ(test::CurrentScreen().At({638, 479}), 0xFF8200);
    // The pointer's own clip area cuts it to two columns and one row.
    ShowPointer({{10, 10}, {3, 3}, arrow, {0, 0, 12, 11}});
    EXPECT_EQ(test::ChangedArea(bare, test::CurrentScreen()), (RECT{10, 10, 12, 11}));
    HidePointer();
    EXPECT_EQ(test::CurrentScreen(), bare);
}

TEST(Scaler, BlendsOnlyWhereAPixelLiesAcrossAnEdge) {
    const Frame stripes{{2, 1}, {kWhite, 0}};
    EXPECT_EQ(Scaled(stripes, {4, 1}).pixels, (std::vector<Rgb>{kWhite, kWhite, 0, 0}));
    // Each stripe is 2.5 pixels wide, so the middle pixel is half white and half black. At a width
    // of 4 the edge falls between pixels and nothing is mixed.
    EXPECT_EQ(Scaled(stripes, {5, 1}).pixels, (std::vector<Rgb>{kWhite, kWhite, 0x7F7F7F, 0, 0}));
    EXPECT_EQ(Scaled({{1, 2}, {kWhite, 0}}, {1, 3}).pixels,
              (std::vector<Rgb>{kWhite, 0x7F7F7F, 0}));
}

TEST(Scaler, DrawingTheDifferencesGivesTheSameAsDrawingEverything) {
    std::minstd_rand random;
    for (const Size window : {Size{64, 48}, Size{101, 97}, Size{200, 53}, Size{9, 9}, Size{1, 1}}) {
        const Size size = PictureArea(window).Extent();
        Frame frame{{32, 20}, std::vector<Rgb>(32 * 20)};
        // This picture is carried through all the rounds and only patched, so an error in one
        // round stays visible in those that follow.
        Frame picture = Scaled(frame, size);
        for (int round = 0; round < 100; ++round) {
            const Frame before = frame;
            // The mask keeps the 24 colour bits. Places may repeat, so up to five pixels change.
            for (int i = 0; i < 5; ++i) frame.pixels[random() % (32 * 20)] = random() & kWhite;
            // A window pixel can mix neighbouring frame pixels, so redrawing an area must also get
            // the blended pixels on its border right.
            for (const RECT& area : Differences(before, frame)) {
                Scaler(frame.size, size).Draw(frame, area, picture.pixels, size.width);
            }
            ASSERT_EQ(picture, Scaled(frame, size)) << window.width << ", round " << round;
        }
        EXPECT_TRUE(Differences(frame, frame).empty());
    }
}

}  // namespace
}  // namespace tarrowyn::platform
