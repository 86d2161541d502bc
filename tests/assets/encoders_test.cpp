// What the generator encodes, the programs must decode to the same pixels.

#include "assets/kit/encoders.h"

#include <gtest/gtest.h>

#include "common/display/pcx.h"
#include "common/display/scn.h"
#include "common/display/screen.h"
#include "common/display/sprites.h"

namespace tarrowyn::assets {
namespace {

// Each row has stretches of one length, from one pixel to more than any code can hold: flat, noisy
// and dithered in turn. Between them, the rows dither every pair of table colours.
Canvas Awkward(Size size, int colors) {
    Canvas picture(size);
    picture.Fill(picture.Area(), [colors](Point p) {
        // Row 4 has stretches of 5 pixels, so x 0 to 4 is stretch 0 and x 5 to 9 is stretch 1.
        const int stretch = p.x / (p.y + 1);
        if (stretch % 3 == 0) return (stretch + p.y) % colors;
        // Alternates two colours taken from the row number: with 16 colours, row 35 gives 3 and 2.
        // The first 256 rows thus run through all 16 * 16 pairs.
        if (stretch % 3 == 1) return (p.x % 2 == 0 ? p.y : p.y / colors) % colors;
        return static_cast<int>(Noise(p) * (colors - 1));
    });
    return picture;
}

template <typename ReadLine>
Canvas Decoded(Size size, ReadLine readLine) {
    Canvas picture(size);
    std::array<Color, kScnWidth> line{};
    ForEachPoint(picture.Area(), [&](Point p) {
        // Needs ForEachPoint to go row by row from the left, since the decoder can only hand out
        // lines in sequence.
        if (p.x == 0) readLine(line);
        picture.Set(p, line[p.x]);
    });
    return picture;
}

TEST(Encoders, PcxKeepsEveryColourAndThePalette) {
    const Canvas picture = Awkward(kDialogScreen, kDialogColors);
    RgbPalette palette{};
    palette[200] = 0xFC8004;
    const Bytes file = EncodePcx(picture, palette);

    const PcxInfo info = InspectPcx(file);
    ASSERT_EQ(info.result, PcxResult::Ok);
    // The palette comes back in six bits a channel, each a quarter of what went in: 0xFC, 0x80 and
    // 0x04 are 63, 32 and 1.
    EXPECT_EQ(info.palette[200], (platform::DacColor{63, 32, 1}));
    ByteReader codes(file, kPcxHeaderBytes);
    EXPECT_EQ(Decoded({info.bytes_per_line, info.depth},
                      [&](auto& line) { ReadPcxLine(codes, info.bytes_per_line, line); }),
              picture);
}

TEST(Encoders, ScnKeepsEveryDither) {
    const Canvas picture = Awkward({kScnWidth, 260}, kTableColors);
    const Bytes file = EncodeScn(picture);

    ByteReader codes(file);
    EXPECT_EQ(Decoded(picture.Extent(), [&](auto& line) { ReadMemorySCNLine(codes, line); }),
              picture);
    // Equal pixels alone would not show codes left over at the end.
    EXPECT_TRUE(codes.AtEnd());
}

TEST(Encoders, ScnCodesADitherAsRuns) {
    Canvas row({kScnWidth, 1});
    row.Fill(row.Area(), Dither(kRed, kGold));
    // The size is checked because a dither coded pixel by pixel could decode to the same picture
    // and pass the test above.
    EXPECT_EQ(EncodeScn(row).size(), 12U);
}

TEST(Encoders, SpritesKeepTheirPixelsAndTheirHoles) {
    Canvas wide = Awkward({400, 150}, kTableColors);
    wide.Erase(Circle({200, 0}, 15) + Box({30, 20}, {330, 25}));
    // An empty image and a repeated one test that the index still finds the right picture after
    // them.
    const std::vector images{Stamp({"k.r"}), Canvas(), Stamp({"gw", ".b"}), Stamp({"k.r"}), wide};
    const SpriteSheet sheet = EncodeSheet(images);

    Set640x480Mode();
    for (int i = 0; i < std::ssize(images); ++i) {
        Canvas expected({410, 160}, kFelt);
        expected.Draw(images[i]);
        // Wipes the previous image, so that holes show felt as they do in expected.
        FillRect(expected.Area(), kFelt);
        DrawObject({}, i, sheet);
        Canvas drawn(expected.Extent());
        drawn.Fill(drawn.Area(), getapixel);
        EXPECT_EQ(drawn, expected) << "image " << i;
    }
}

TEST(Encoders, RefuseWhatTheFormatsCannotHold) {
    const Canvas large = Awkward({kScnWidth, 120}, kTableColors);
    // A sheet may pass 0x8000 bytes with its last image. With the same two the other way round,
    // the image after the large one would start too far in, and the sheet is refused.
    EXPECT_GT(EncodeSheet({Stamp({"k"}), large}).size(), 0x8000U);
    EXPECT_THROW(EncodeSheet({large, Stamp({"k"})}), std::runtime_error);

    EXPECT_THROW(EncodePcx(Canvas({8, 8}), kTablePalette), std::runtime_error);
    // Table colours run from 0 to 15, so kTableColors itself is the first that has no place.
    EXPECT_THROW(EncodePcx(Canvas(kTableScreen, kTableColors), kTablePalette), std::runtime_error);
    EXPECT_THROW(EncodeScn(Canvas({kScnWidth - 1, 1}, kBlack)), std::runtime_error);
    EXPECT_THROW(EncodeHelp("caf\xC3\xA9"), std::runtime_error);
}

TEST(Encoders, HelpJoinsTheLinesOfAParagraph) {
    const Bytes file = EncodeHelp("# Rules\nOne\ntwo.\n\n- First\n  item\n- Second\n| Alone\n");

    const std::size_t end = ByteReader(file, 14).U16();
    ASSERT_LT(end, file.size());
    EXPECT_EQ(std::string(&file[128], &file[end]),
              "`Rules`\r\nOne two.\r\n\r\n- First item\r\n- Second\r\nAlone");
}

}  // namespace
}  // namespace tarrowyn::assets
