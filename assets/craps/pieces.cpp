// The small things on the craps table: chips, the puck and the marks.

#include "assets/craps/art.h"
#include "assets/kit/text.h"
#include "assets/table/chips.h"

namespace tarrowyn::assets {
namespace {

using namespace craps;

// Shaded red suits this table's palette better than the seam of the card tables.
ChipColors ColorsOf(int chip) {
    ChipColors colors = ColorsOfChip(chip);
    if (colors.body == kRed) colors.seam = kDarkRed;
    return colors;
}

// In figures smaller than any font's.
void StampValue(Canvas& image, int chip, Point centre) {
    // Indexed by chip, so the order must be that of the stacks in the rack: 1, 5, 25 and 100. Each
    // figure is five rows high, and the widths run from three to nine pixels.
    const std::array<Shape, kRackStacks> values{
        Stencil({".x.", "xx.", ".x.", ".x.", "xxx"}),
        Stencil({"xxx", "x..", "xxx", "..x", "xxx"}),
        Stencil({"xxx.xxx", "..x.x..", "xxx.xxx", "x.....x", "xxx.xxx"}),
        Stencil({"x.xxx.xxx", "x.x.x.x.x", "x.x.x.x.x", "x.x.x.x.x", "x.xxx.xxx"}),
    };
    // The ink depends on the body colour, not on the chip's number: black on white and bright
    // green, white on the others.
    const Pixel body = ColorsOf(chip).body;
    image.Fill(values[chip].Moved(centre - values[chip].Bounds().Centre()),
               body == kWhite || body == kBrightGreen ? kBlack : kWhite);
}

// The letters stand for this chip's body, spot and seam colours, so one drawing serves every
// value. The figure is centred on row 4 and covers rows 2 to 6. The widest, at nine pixels, just
// fits between the two spots in row 6, so a larger figure would run into them.
Canvas LyingChip(int chip) {
    const ChipColors colors = ColorsOf(chip);
    // clang-format off
    Canvas image = Stamp({
        "....kkkkkkk....",
        "..kkBBBBBBBkk..",
        ".kSBBBBBBBBBSk.",
        "kBBBBBBBBBBBBBk",
        "kBBBBBBBBBBBBBk",
        "kBBBBBBBBBBBBBk",
        "kESBBBBBBBBBSEk",
        "kBEEBBBBBBBEEBk",
        "kBSSEEEEEEESSBk",
        ".kkBBBSSSBBBkk.",
        "...kkkkkkkkk...",
    }, {{'B', colors.body}, {'S', colors.spot}, {'E', colors.seam}});
    // clang-format on
    StampValue(image, chip, {kPileChipSize.width / 2, 4});
    return image;
}

// A chip on edge, with its face to the side on which its stack grows. The next chip hides all but
// the rim.
Canvas StandingChip(int chip, int look, bool leftwards) {
    constexpr int kRim = 2;
    constexpr std::array<int, kChipLooks> kSpotRows{3, 7, 10, 14};
    const ChipColors colors = ColorsOf(chip);
    // The direction from the face towards the rim: a chip in a leftward stack has its face at the
    // left and its rim at the right.
    const int back = leftwards ? 1 : -1;
    const RECT faceArea =
        RectAt({leftwards ? 0 : kRim, 0}, {kRackChipSize.width - kRim, kRackChipSize.height});
    const Shape face = Ellipse(faceArea);
    const RECT spot{0, kSpotRows[look], kRackChipSize.width, kSpotRows[look] + 2};

    Canvas image(kRackChipSize);
    // Painted from back to front, each layer hiding most of the one before: the far edge of the
    // rim two pixels back, then the body one pixel back with its spot, then the face. The spot
    // band spans the whole width, so it must come before the face, which leaves only its end
    // showing on the rim. Its row varies with the look.
    image.Fill(face.Moved({kRim * back, 0}), colors.seam);
    image.Fill(face.Moved({back, 0}), colors.body);
    image.Fill(face.Moved({back, 0}) & spot, colors.spot);
    image.Fill(face, colors.body);
    // What is left after the subtraction is a thin sliver on the rim side, which parts the face
    // from the rim.
    image.Fill(face - face.Moved({-back, 0}), colors.seam);
    // Two rows each, one pixel in from the top and from the bottom.
    for (const int row : {1, kRackChipSize.height - 3}) {
        image.Fill(RectAt({faceArea.Centre().x - 1, row}, {3, 2}), colors.spot);
    }
    StampValue(image, chip, faceArea.Centre());
    return image;
}

Canvas Puck(Pixel top, Pixel side, const Shape& word, Pixel ink) {
    Canvas puck(kPuckSize);
    // The three pixels left free at the bottom hold the two of the puck's thickness and one for
    // the outline.
    const RECT face{1, 1, kPuckSize.width - 1, kPuckSize.height - 3};
    const Shape disc = Ellipse(face);
    puck.FillOutlined(disc | disc.Moved({0, 2}), side, kBlack);
    puck.Fill(disc, top);
    const Size size = word.Bounds().Extent();
    // Only the word's size is taken into account, so its drawing has to begin at the origin.
    puck.Fill(word.Moved(face.Centre() - Point{(size.width + 1) / 2, size.height / 2}), ink);
    return puck;
}

Canvas NoEntrySign() {
    constexpr Vec kCentre{12, 12};
    constexpr double kRadius = 11;
    Canvas sign(kWrongMarkSize);
    const Shape disc = Circle(kCentre, kRadius);
    sign.FillOutlined(disc, kWhite, kBlack);
    // The bar ends 9 pixels from the centre, inside the ring, which lies between 7.5 and 11. It
    // therefore meets the ring without a gap and does not stick out of the disc.
    const Path bar = Line(kCentre + Polar(kRadius - 2, 225), kCentre + Polar(kRadius - 2, 45));
    sign.Fill((disc - Circle(kCentre, kRadius - 3.5)) | Stroke(bar, 3.5), kRed);
    return sign;
}

// A tag on a point, which stands on the pile.
Canvas ResultMark(Pixel color, Pixel shade, const Shape& sign, Pixel ink) {
    Canvas mark(kResultMarkSize);
    // One half of the outline, mirrored about x = 8, with the tip at the bottom. The sign is
    // filled in unmoved, so callers must place it around that same axis.
    const Shape tag = Symmetric(Path("M 8 1 L 11 1 Q 15 1 15 5 L 15 17 L 8 27"), 8);
    mark.FillOutlined(tag, color, kBlack);
    mark.Bevel(tag, kWhite, shade);
    mark.Fill(sign, ink);
    return mark;
}

}  // namespace

std::vector<Canvas> CrapsChipSheet() {
    // Sized by the last rightward chip, whose image number must be the highest, since the loops
    // below write by index. The lying chips take the first numbers, one for each stack.
    std::vector<Canvas> sheet(RackChipImage(false, kRackStacks - 1, kChipLooks - 1) + 1);
    for (int chip = 0; chip < kRackStacks; ++chip) {
        sheet[chip] = LyingChip(chip);
        for (int look = 0; look < kChipLooks; ++look) {
            for (const bool leftwards : {true, false}) {
                sheet[RackChipImage(leftwards, chip, look)] = StandingChip(chip, look, leftwards);
            }
        }
    }
    return sheet;
}

Canvas MarkImage(Mark mark) {
    switch (mark) {
        case Mark::PuckOn:
            return Puck(kWhite, kSilver,
                        Stencil({".xxx..xx..xx", "xx.xx.xxx.xx", "xx.xx.xxxxxx", "xx.xx.xx.xxx",
                                 "xx.xx.xx..xx", ".xxx..xx..xx"}),
                        kBlack);
        case Mark::PuckOff:
            return Puck(kSlate, kBlack,
                        Stencil({".xx..xxx.xxx", "x..x.x...x..", "x..x.xx..xx.", "x..x.x...x..",
                                 "x..x.x...x..", ".xx..x...x.."}),
                        kWhite);
        case Mark::Wrong: return NoEntrySign();
        case Mark::Win:
            return ResultMark(kGold, kOrange, Text("$", kSansBold11, {8, 5}, Align::Centre),
                              kBlack);
        case Mark::Lose:
            return ResultMark(kRed, kDarkRed, Stroke(Path("M 4 6 L 12 15 M 12 6 L 4 15"), 2.6),
                              kWhite);
    }
    // Reached only by a value that is none of the marks above, which gets an empty canvas.
    return {};
}

}  // namespace tarrowyn::assets
