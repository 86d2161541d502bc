// Bumble Orchard: bees among the fruit trees, in a cabinet of green and brass.
#include "assets/slots/theme.h"
#include "games/slots/machines.h"

namespace tarrowyn::assets {
namespace {

// These are palette entries under orchard names, not fixed colours: the poker tables, for one,
// give kFelt and kFeltShade other hues.
constexpr Pixel kBark = kDarkWood;
constexpr Pixel kHedge = kFeltShade;
constexpr Pixel kGrass = kFelt;

// Each set runs from dark to light.
constexpr Tones kFoliage{kHedge, kGrass, kBrightGreen};
constexpr Tones kRipe{kBark, kRed, kOrange};
constexpr Tones kStraw{kOrange, kGold, kCream};
constexpr Tones kBloom{kBark, kPurple, kSky};

// Flying left.
void Bee(const Pen& pen) {
    // The far wing comes before the body, which covers its root; the near wing follows after the
    // stripes and lies on top.
    pen.Solid("M 2 -4 C 8 -30 30 -26 24 -14 Q 18 -6 2 -4 Z", kSnow);
    pen.Solid("M 22 8 L 29 14 L 20 14 Z", {kBlack, kBlack, kSlate});
    pen.Ink("M -4 18 L -7 25 M 4 20 L 2 26 M 12 19 L 12 25", kBlack, 1.6);
    // Kept as a shape because the stripes are cut to it.
    const Shape body = pen.Area(Ellipse({5, 7}, {20, 14}).Rotated(12, {5, 7}));
    pen.Solid(body, kStraw);
    // The strokes run past the body at both ends, and the intersection trims them to its outline.
    pen.Flat(
        pen.Trace(Path("M 2 -10 Q 7 6 -2 22 M 14 -8 Q 18 8 9 24 M 24 -2 Q 26 10 20 22"), 5) & body,
        kBlack);
    pen.Solid("M 0 -4 C -12 -28 12 -34 10 -18 Q 8 -10 0 -4 Z", {kSky, kSky, kWhite});
    pen.Ink("M -19 -8 Q -20 -16 -24 -18 M -13 -8 Q -12 -16 -15 -21", kBlack, 1.4);
    pen.Dot({-24, -18}, 2.2, kBlack);
    pen.Dot({-15, -21}, 2.2, kBlack);
    pen.Solid(pen.Area(Circle({-15, 2}, 11.5)), kStraw);
    pen.Flat(pen.Area(Ellipse({-19, -1}, {2.8, 4})), kBlack);
    pen.Dot({-20, -2.5}, 1.2, kWhite);
    pen.Dot({-12, 4}, 2.6, kOrange);
    pen.Ink("M -23 6 Q -20 10 -15 8", kBlack, 1.2);
}

// Five coils of 8 pixels are stacked from the bottom up, with tops at 12, 4, -4, -12 and -20, so
// the hive stands on the board at 20. The ring is drawn first and reaches below -20, so the top
// coil hides its foot. The door comes last, over the two lowest coils.
void Skep(const Pen& pen) {
    pen.Solid(pen.Trace(Circle({0, -23}, 3.5), 2), kTimber);
    pen.Solid(pen.Area(Box({-27, 20}, {27, 26}, 2)), kTimber);
    int top = 12;
    for (const int halfWidth : {23, 23, 21, 17, 10}) {
        pen.Solid(pen.Area(Box({-halfWidth, top}, {halfWidth, top + 8}, 4)), kStraw);
        top -= 8;
    }
    pen.Solid("M -6 20 L -6 13 C -6 5 6 5 6 13 L 6 20 Z", {kBark, kBark, kBlack});
}

// The stem is at the origin and the tip points right, so a caller's position says where the leaf
// grows and its angle says which way.
void Leaf(const Pen& pen) {
    pen.Solid("M 0 0 Q 6 -9 19 -2 Q 9 8 0 0 Z", kFoliage);
    pen.Ink("M 2 0 L 13 -1.5", kHedge, 0.8);
}

void Apple(const Pen& pen) {
    pen.Solid(
        "M 0 -13 C 14 -22 28 -12 24 6 C 21 20 11 29 0 24 C -11 29 -21 20 -24 6 C -28 -12 -14 -22 0 "
        "-13 Z",
        {kHedge, kGrass, kBrightGreen});
    // Starts at -11, just below the dip of the outline at -13, so the stalk is rooted in the
    // fruit.
    pen.Solid(pen.Trace(Path("M 0 -11 Q 0 -20 -4 -25"), 2.6), kTimber);
    Leaf(pen.At({1, -19}, 1, -18));
    pen.Ink("M -6 -10 Q 0 -7 6 -10", kHedge, 1.4);
    pen.Ink("M -17 0 Q -18 -7 -12 -9", kWhite, 3.2);
}

void Plum(const Pen& pen) {
    pen.Solid(pen.Area(Ellipse({0, 5}, {20, 22}).Rotated(25, {0, 5})), kBloom);
    pen.Ink("M 6 -13 Q 14 4 0 23", kBark, 1.4);
    pen.Solid(pen.Trace(Path("M 6 -14 Q 7 -21 12 -25"), 2.4), kTimber);
    // Flipping mirrors the leaf about its own stem, so it grows to the left of the stalk.
    Leaf(pen.At({7, -20}, 1.1, 10).Flipped());
    pen.Ink("M -13 4 Q -13 -4 -7 -8", kWhite, 3);
}

void Cherries(const Pen& pen) {
    // One stroke makes both stalks, bending at the leaf. Its ends lie inside the two balls, which
    // are drawn later and cover them.
    pen.Solid(pen.Trace(Path("M -13 4 Q -8 -14 4 -24 Q 4 -8 13 6"), 2), kFoliage);
    Leaf(pen.At({4, -23}, 1.15, 16));
    pen.Ball({-13, 10}, 12, kRipe);
    pen.Ball({12, 14}, 12, kRipe);
}

// Five petals, 72 degrees apart, turn about the origin. Each is preceded by its own outline, which
// also crosses the petal before it and so keeps the two apart. Growing works in pixels, so the
// outline stays one pixel wide even for the flowers drawn at 0.36.
void Flower(const Pen& pen, Tones petals, Pixel outline) {
    for (int angle = 0; angle < 360; angle += 72) {
        const Shape petal = pen.At({}, 1, angle).Area(Ellipse({0, -11}, {7, 9}));
        pen.Flat(petal.Grown(1), outline);
        pen.Shade(petal, petals);
    }
    pen.Shade(pen.Area(Circle({}, 5)), kStraw);
}

// It pays nothing, and so is pale.
void Blossom(const Pen& pen) {
    // Each leaf starts 8 from the centre and points away from it. The flower is drawn afterwards
    // and hides the stems.
    for (const int angle : {95, 310}) Leaf(pen.At(Polar(8, angle), 1, angle));
    Flower(pen, {kCream, kWhite, kWhite}, kSlate);
}

void Cloud(const Pen& pen) {
    // Joined before shading, so no seams show between the puffs. The box ends at 11, level with
    // the outer circles, and gives the cloud a flat foot.
    pen.Shade(pen.Area(Circle({-16, 0}, 11) + Circle({0, -6}, 15) + Circle({18, 0}, 11) +
                       Box({-36, 0}, {36, 11}, 5)),
              {kSilver, kWhite, kWhite});
}

// The foot of the trunk is the origin, so callers place a tree by the spot where it stands.
void Tree(const Pen& pen, Tones fruit) {
    pen.Solid("M -13 0 Q -5 -10 -6 -36 L -20 -58 L 0 -48 L 18 -60 L 7 -36 Q 5 -10 14 0 Z",
              {kBark, kWood, kOrange});
    // Later clumps cover earlier ones, so the order is that of depth, with the middle one in
    // front.
    for (const Vec clump : {Vec{0, -104},
                            {-30, -90},
                            {30, -90},
                            {-42, -66},
                            {42, -66},
                            {-17, -64},
                            {17, -64},
                            {0, -82}}) {
        Path leaves = Circle(clump, 17);
        // Nine small circles reach 21.5 from the middle of a clump of radius 17, which gives it a
        // scalloped edge.
        for (int angle = 0; angle < 360; angle += 40)
            leaves += Circle(clump + Polar(15, angle), 6.5);
        // The dark rim goes down just before its own leaves, so that it falls on the clumps behind
        // and sets this one off from them.
        pen.Flat(pen.Area(leaves).Grown(1), kHedge);
        pen.Shade(pen.Area(leaves), kFoliage);
    }
    for (const Vec at : {Vec{-44, -64},
                         {-24, -56},
                         {-30, -88},
                         {-10, -74},
                         {-4, -106},
                         {12, -88},
                         {14, -58},
                         {36, -92},
                         {30, -72},
                         {48, -60}}) {
        pen.Ball(at, 4.8, fruit);
    }
}

void Sunshine(Canvas& glass, Vec sun) {
    glass.Fill(glass.Area(), kSky);
    // The last colour of the ramp is that of the sky beneath, so the rays fade into it.
    glass.Fill(Rays(sun, 600, 16) & glass.Area(),
               RadialRamp(sun, {340, 240}, {kGold, kCream, kCream, kWhite, kSky}, Grain::Checker));
}

void Sign(Canvas& glass) {
    const Pen pen(glass);
    Sunshine(glass, {252, 30});
    // Only the left half is described. The second pass starts at the right edge with x mirrored,
    // so what stands at 158 also appears at the width less 158. The bee, flipped once here, flies
    // inwards on both sides.
    for (const Pen& side : {pen, pen.At({glass.Width(), 0}).Flipped()}) {
        side.Solid("M -5 120 L -5 92 Q 110 76 260 112 L 260 120 Z", kFoliage);
        side.Solid(side.Taper({{{-4, 18}, {30, 0}, {60, 20}, {104, 6}}}, 5, 1.5), kTimber);
        // The angles alternate, as x % 24 is 2 for 2, 26 and 50 but 14 for the leaves between.
        for (int x = 2; x < 104; x += 12) Leaf(side.At({x, 11}, 0.9, x % 24 == 2 ? 55 : -35));
        Apple(side.At({22, 44}, 0.66));
        Cherries(side.At({66, 30}, 0.7));
        Bee(side.At({158, 27}, 0.82, -6).Flipped());
        Flower(side.At({16, 98}, 0.6), kSnow, kHedge);
        Flower(side.At({40, 108}, 0.45), kSnow, kHedge);
    }
}

// Honeycomb.
void Backdrop(Canvas& glass) {
    constexpr int kCell = 20;
    glass.Fill(glass.Area(), kBark);
    // Both loops run a cell past the glass, so that cells cut by the right and lower edges are
    // drawn too.
    for (int row = 0; row * 30 < glass.Height() + kCell; ++row) {
        // Odd rows are shifted by half of the 36 between cells, which fits their corners into the
        // gaps of the row above.
        for (int x = row % 2 * 18; x < glass.Width() + kCell; x += 36) {
            // Three points with equal inner and outer radii make a hexagon. At 18 instead of the
            // full 20, the cells leave walls of kBark between them.
            const Shape cell = Star({x, row * 30}, 3, kCell - 2, kCell - 2);
            const bool full = Noise({x, row}) < 0.3;
            glass.Fill(cell, full ? kOrange : kWood);
            glass.Bevel(cell, full ? kGold : kOrange, full ? kWood : kBark, 2);
        }
    }
}

// Painted from back to front, so a new item belongs at the step that matches its distance. The
// hills and the meadow are drawn for a glass of 480 by 212.
void Belly(Canvas& glass) {
    const Pen pen(glass);
    Sunshine(glass, {240, 104});
    pen.Shade(Circle({240, 104}, 34), {kGold, kGold, kWhite});
    Cloud(pen.At({168, 30}));
    Cloud(pen.At({350, 22}, 0.7));
    pen.Shade(Path("M 0 212 L 0 110 Q 100 84 230 122 Q 360 88 480 112 L 480 212 Z"),
              {kHedge, kHedge, kGrass});
    for (const int x : {150, 186, 296, 332}) Tree(pen.At({x, 130}, 0.3), kRipe);
    const Shape meadow = Path("M 0 212 L 0 150 Q 240 116 480 150 L 480 212 Z");
    pen.Solid(meadow, kFoliage);
    // The rails come before the pickets, which stand on 161, reach up to 131 and cross both.
    for (const int y : {140, 151}) pen.Solid(RECT{0, y, glass.Width(), y + 3}, kIvory);
    for (int x = 6; x < glass.Width(); x += 16)
        pen.At({x, 161}).Solid("M -3 0 L -3 -25 L 0 -30 L 3 -25 L 3 0 Z",
                               {kSilver, kWhite, kWhite});
    // Tufts rise 6 above their spot, so from 170 downwards they stay clear of the pickets' feet.
    for (const Vec at : Scatter({0, 170, 480, 212}, 70))
        pen.At(at).Ink("M -3 -4 L 0 0 L 0 -6 M 0 0 L 3 -4", kHedge);
    Tree(pen.At({68, 186}, 1.3), kRipe);
    Tree(pen.At({414, 186}, 1.3), kBloom);
    Skep(pen.At({240, 158}, 1.45));
    for (const Vec at : Scatter({10, 180, 190, 206}, 8, 1)) Flower(pen.At(at, 0.36), kSnow, kHedge);
    for (const Vec at : Scatter({290, 180, 470, 206}, 8, 3))
        Flower(pen.At(at, 0.36), kRipe, kHedge);
    // Last, so that the bees fly in front of everything; the smaller ones seem further away.
    Bee(pen.At({300, 62}, 1.05, -12));
    Bee(pen.At({184, 78}, 0.62, 10).Flipped());
    Bee(pen.At({236, 28}, 0.42).Flipped());
}

}  // namespace

// Draws nothing itself: the theme carries the functions, which take a Pen for a symbol and a
// Canvas for a whole glass.
Theme BumbleOrchardTheme() {
    return {.machine = &slots::kBumbleOrchard,
            .colors = {0x482410, 0x186428, 0x64B030, 0x7838A8},
            .body = {kBark, kHedge, kGrass},
            .trim = kStraw,
            .symbols = {Bee, Skep, Apple, Plum, Cherries, Blossom},
            .sign = Sign,
            .backdrop = Backdrop,
            .belly = Belly,
            .title = {.face = kPosterFace, .height = 40, .tracking = 1, .maxWidth = 410},
            .titleColors = {kCream, kGold, kGold, kOrange},
            .motto = "Sweet pickings all year round"};
}

}  // namespace tarrowyn::assets
