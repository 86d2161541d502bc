// Wyrn's Hoard: a green dragon on its gold, in a crimson cabinet.
#include "assets/slots/theme.h"
#include "games/slots/machines.h"

namespace tarrowyn::assets {
namespace {

// These four entries take on the theme's own colours. The list in WyrnsHoardTheme matches
// kThemeColors by position, so kDarkWood becomes 0x640C18, a deep red, and the names here say what
// is seen. Reordering either list would swap colours throughout the artwork.
constexpr Pixel kMaroon = kDarkWood;
constexpr Pixel kForest = kFeltShade;
constexpr Pixel kEmerald = kFelt;
constexpr Pixel kDusk = kPurple;

// Each set runs from shade through body to light, the parts that Gem picks out by name.
constexpr Tones kScales{kForest, kEmerald, kBrightGreen};
constexpr Tones kCrimson{kMaroon, kRed, kOrange};
constexpr Tones kSapphire{kDusk, kBlue, kSky};

// Facing left.
void DragonFace(const Pen& pen) {
    // Painted from the far side to the near: crest, far horn, mouth, tongue, lower teeth, jaw,
    // upper teeth, skull, near horn. Later shapes hide the roots of earlier ones.
    pen.Solid("M 10 -10 L 27 -14 Q 22 -8 22 -4 L 29 0 Q 23 2 21 5 L 26 12 L 9 8 Z", kCrimson);
    pen.Solid("M -3 -13 Q 4 -19 4 -28 Q 12 -19 6 -10 Z", kIvory);
    pen.Solid("M -22 1 L 5 -1 L 2 9 L -19 14 Z", {kMaroon, kMaroon, kBlack});
    pen.Ink("M -2 6 Q -12 10 -17 7 Q -22 5 -26 9", kRed, 2.4);
    // The bases of these teeth, at 11 to 14, vanish under the jaw that follows. The upper row
    // hangs from 0 or 1 and is tucked under the skull in the same way.
    pen.Flat("M -21 14 L -19 8 L -17 13 Z M -14 12 L -12 8 L -10 11 Z", kWhite);
    pen.Solid("M -23 14 Q -10 12 0 4 L 13 2 Q 10 14 -3 16 Q -13 20 -21 18 Z", kScales);
    pen.Flat("M -25 1 L -23 8 L -21 1 Z M -18 1 L -16 7 L -14 1 Z M -11 1 L -9 6 L -7 0 Z", kWhite);
    pen.Solid(
        "M -28 -2 Q -30 -9 -24 -10 Q -20 -11 -18 -7 Q -13 -7 -9 -12 Q -4 -18 6 -15 "
        "Q 17 -12 17 -2 Q 16 8 7 9 Q 3 2 -4 1 Q -16 3 -27 2 Z",
        kScales);
    pen.Solid("M 6 -12 Q 17 -16 22 -28 Q 24 -13 12 -7 Q 7 -7 6 -12 Z", kIvory);
    pen.Solid("M -8 -6 L 3 -11 Q 4 -3 -8 -6 Z", {kGold, kGold, kGold});
    pen.Ink("M -1.5 -9 L -1.5 -6 M -10 -6 L 5 -12.5", kBlack, 1.5);
    pen.Ink("M -25 -5 L -22 -6", kBlack, 1.8);
    pen.Ink("M 7 -3 Q 11 -1 8 3 M 11 -4 Q 15 -2 12 2", kForest);
}

// The neck and its pale front go first, so that the face covers their upper end. The same figure
// serves as a reel symbol and, twice, on the sign.
void DragonHead(const Pen& pen) {
    pen.Solid("M 0 4 C 9 12 7 20 1 28 L 26 28 C 28 16 24 2 16 -6 Z", kScales);
    pen.Solid("M 0 8 C 9 14 7 20 1 28 L 9 28 C 14 20 14 12 8 6 Z", kGilt);
    pen.Ink("M 6 18 L 12 19 M 4 23 L 10 24", kWood);
    DragonFace(pen);
}

void Crown(const Pen& pen) {
    pen.Solid("M -20 10 C -26 -22 26 -22 20 10 Z", kCrimson);
    pen.Solid(
        "M -20 15 L -25 -12 L -17 1 L -12 -16 L -6 0 L 0 -20 L 6 0 L 12 -16 L 17 1 L 25 -12 "
        "L 20 15 Z",
        kGilt);
    // The pearls sit one or two units off the spikes' points, so they must move along with the
    // outline above.
    for (const Vec tip : {Vec{-24, -13}, {-12, -17}, {0, -22}, {12, -17}, {24, -13}}) {
        pen.Ball(tip, 3.2, kSnow);
    }
    // The band comes after the spikes to cover their straight lower edge, and before the stones
    // set in it.
    pen.Solid("M -22 12 Q 0 8 22 12 L 21 23 Q 0 19 -21 23 Z", kGilt);
    pen.Ball({0, 15}, 3.6, kCrimson);
    pen.Ball({-13, 16}, 2.8, kSapphire);
    pen.Ball({13, 16}, 2.8, kScales);
}

void Gem(const Pen& pen, Tones tones) {
    pen.Flat(pen.Area("M -15 -20 L 15 -20 L 27 -6 L 0 25 L -27 -6 Z").Grown(1), kBlack);
    // The body tone covers the entire stone first. The facets below leave it showing in the middle
    // of the lower half, between -11 and 11, and in two triangles at the top.
    pen.Flat("M -15 -20 L 15 -20 L 27 -6 L 0 25 L -27 -6 Z", tones.body);
    pen.Flat("M -15 -20 L -11 -6 L -27 -6 Z M 0 -20 L 11 -6 L -11 -6 Z", tones.light);
    pen.Flat("M 15 -20 L 27 -6 L 11 -6 Z M 11 -6 L 27 -6 L 0 25 Z", tones.shade);
    pen.Flat("M -27 -6 L -11 -6 L 0 25 Z", Dither(tones.body, tones.light));
    pen.Ink("M -25 -6 L 25 -6 M -11 -6 L 0 22 M -15 -19 L -11 -6 L 0 -19", kWhite, 0.8);
    pen.Sparkle({13, -13}, 7);
}

// A symbol is drawn with a pen and nothing else, so this settles the colour that Gem leaves to its
// caller.
void Sapphire(const Pen& pen) {
    Gem(pen, kSapphire);
}

void MoneyBag(const Pen& pen) {
    pen.Solid("M -6 -11 L -14 -24 Q -7 -21 -4 -26 Q 2 -21 6 -26 Q 9 -22 14 -24 L 6 -11 Z",
              kCrimson);
    pen.Solid("M -6 -13 C -28 0 -28 25 -10 25 L 10 25 C 28 25 28 0 6 -13 Z", kCrimson);
    // The tie hides the seam where the ruff and the sack meet.
    pen.Solid(pen.Area(Box({-9, -15}, {9, -10}, 2)), kGilt);
    pen.Solid(pen.Area(Lettering("$", {.height = 21}, {0, 8})), {kGold, kGold, kWhite});
}

void Sword(const Pen& pen) {
    pen.Solid("M 0 -34 L 3.5 -28 L 3.5 16 L -3.5 16 L -3.5 -28 Z", kSteel);
    pen.Solid(pen.Area(Box({-2, 18}, {2, 28})), kTimber);
    // The guard spans 15 to 19 and so closes the gap between the blade, which ends at 16, and the
    // grip, which starts at 18. It has to be drawn after both.
    pen.Solid(pen.Area(Box({-9, 15}, {9, 19}, 2)), kSteel);
    pen.Ball({0, 29}, 2.8, kSteel);
}

// It pays nothing, and so is drab.
void CrossedSwords(const Pen& pen) {
    Sword(pen.At({}, 0.85, 42));
    Sword(pen.At({}, 0.85, -42));
}

void Flame(const Pen& pen) {
    const Path tongues(
        "M 0 0 C -12 -2 -20 -14 -34 -13 Q -29 -10 -28 -7 Q -42 -14 -58 -6 Q -49 -5 -46 -2 "
        "Q -58 -1 -68 8 Q -54 5 -46 8 Q -50 12 -54 18 Q -40 16 -32 10 Q -31 14 -33 18 "
        "C -20 14 -12 3 0 2 Z");
    // Largest first, or the red would hide the hotter layers. Each copy is squeezed more in height
    // than in length, from 0.82 by 0.72 down to 0.34 by 0.22, which keeps the white core long and
    // thin.
    pen.Flat(pen.Area(tongues), kRed);
    pen.Flat(pen.Area(tongues.Scaled(0.82, 0.72)), kOrange);
    pen.Flat(pen.Area(tongues.Scaled(0.6, 0.45)), kGold);
    pen.Flat(pen.Area(tongues.Scaled(0.34, 0.22)), kWhite);
}

void Wing(const Pen& pen, Tones skin) {
    pen.Solid(
        "M 0 0 L 6 -40 L 26 -76 Q 76 -84 116 -56 Q 92 -54 92 -30 Q 70 -36 62 -12 Q 44 -20 34 4 Z",
        skin);
    // The tips repeat three corners of the skin's outline, and the wrist a fourth. Change the
    // outline and these must follow, or the bones will miss the membrane.
    for (const Vec tip : {Vec{116, -56}, {92, -30}, {62, -12}}) {
        const Vec wrist{26, -76};
        // The midpoint pushed by 8 and -10 bows each finger outward. For the tip at 92, -30 the
        // midpoint is 59, -53 and the bend 67, -63.
        const Vec bend = (wrist + tip) * 0.5 + Vec{8, -10};
        pen.Solid(pen.Taper({{wrist, bend, bend, tip}}, 2.6, 1), kScales);
    }
    pen.Solid(pen.Taper({{{4, 4}, {14, -24}, {-2, -40}, {26, -76}}}, 8, 3), kScales);
    pen.Solid("M 23 -77 Q 20 -85 13 -87 Q 27 -88 29 -78 Z", kIvory);
}

void Leg(const Pen& pen) {
    pen.Solid(pen.Taper({{{0, 0}, {10, 22}, {4, 30}, {-20, 33}}}, 13, 5), kScales);
    for (const Vec toe : {Vec{-22, 29}, {-23, 33}, {-19, 36}}) {
        pen.At(toe).Solid("M 0 -2 Q -7 -2 -9 4 Q -4 1 1 2 Z", kIvory);
    }
}

// The far wing is smaller, darker and first, and the near wing comes after the body. The tail's
// barb and the spines precede the body too, which covers their feet.
void Dragon(const Pen& pen) {
    Wing(pen.At({-8, -14}, 0.8, -22), {kBlack, kMaroon, kRed});
    pen.At({146, -30}, 1, 25).Solid("M 0 -20 L 11 4 L 0 0 L -11 4 Z", kCrimson);
    for (const Vec spine : {Vec{-46, -56}, {-38, -42}, {-32, -27}, {42, -13}, {58, -4}, {74, 8}}) {
        pen.At(spine, 1, 50).Solid("M -7 4 L 0 -12 L 7 4 Z", kCrimson);
    }
    const std::array<Vec, 4> neck{{{-26, 8}, {-64, 0}, {-34, -52}, {-66, -62}}};
    // Neck, trunk and tail are joined into one shape before shading, so that no outline cuts
    // across where they meet. The tail ends at 146, -30, where the barb was placed.
    const Shape body = pen.Taper(neck, 22, 11) | pen.Area(Ellipse({10, 8}, {54, 29})) |
                       pen.Taper({{{40, 12}, {110, 56}, {130, 30}, {146, -30}}}, 22, 2.5);
    pen.Solid(body, kScales);
    pen.Flat(body.Shrunk(4), [](Point p) {
        // Scales are 8 pixels wide in rows of 6, and each second row shifts by 4. A scale is a
        // shallow cup: columns 2 to 5 are marked on row 5, columns 1, 6 and 7 on row 4, and column
        // 0 is the gap. At 14, 23 the row is odd, so x is 18 % 8 = 2, and 23 % 6 = 5 gives a dark
        // pixel.
        const int x = (p.x + p.y / 6 % 2 * 4) % 8;
        return p.y % 6 == (x < 2 || x > 5 ? 4 : 5) && x != 0 ? Pixel{kForest} : kClear;
    });
    // Taking away a copy moved right and up leaves a strip along the lower left edges. The box
    // keeps that strip off the tail.
    const Shape belly = (body - body.Moved({11, -7})) & pen.Area(Box({-90, -52}, {40, 50}));
    pen.Flat(belly, [](Point p) { return p.y % 6 == 0 ? kWood : p.y % 6 < 4 ? kGold : kOrange; });
    Wing(pen.At({2, -8}), kCrimson);
    Leg(pen.At({-20, 10}));
    Leg(pen.At({44, 10}, 1.15));
    Flame(pen.At({-98, -52}, 1.75, -10));
    DragonFace(pen.At({-76, -64}, 1.3, -8));
}

// A mound of loose coins.
void Hoard(const Pen& pen, const Shape& mound) {
    pen.Solid(mound, {kWood, kOrange, kGold});
    const RECT area = mound.Bounds();
    // One try for each 42 square pixels of the bounding rectangle, so 420 by 100 gives 1000. The
    // tries cover the rectangle and not the mound, hence the test that follows. It looks at the
    // centre alone, so a coin may lap over the edge.
    for (const Vec at : Scatter(area, area.Width() * area.Height() / 42)) {
        if (!mound.Contains(at.Rounded())) continue;
        const Shape coin = Ellipse(at.Rounded(), {5, 2.5});
        pen.Flat(coin.Moved({0, 2}), kWood);
        pen.Flat(coin, Noise(at * 0.04) > 0.72 ? kCream : kGold);
    }
}

void Sign(Canvas& glass) {
    const Vec centre{252, 24};
    glass.Fill(glass.Area(), kMaroon);
    glass.Fill(Rays(centre, 400, 18),
               RadialRamp(centre, {330, 200}, {kOrange, kRed, kRed, kMaroon}, Grain::Checker));
    const Pen pen(glass);
    Hoard(pen, Path("M 0 116 L 0 104 Q 130 92 252 106 Q 380 92 504 104 L 504 116 Z"));
    // The head faces left by itself, so the left one is flipped and the two look inward at the
    // name.
    DragonHead(pen.At({38, 84}, 1.2).Flipped());
    DragonHead(pen.At({466, 84}, 1.2));
}

// The stones of the lair, lit from below.
void Backdrop(Canvas& glass) {
    constexpr Size kStone{44, 20};
    glass.Fill(glass.Area(), kBlack);
    const Paint glow = LinearRamp({0, 190}, {0, glass.Height()}, {kDusk, kMaroon}, Grain::Lines);
    for (int row = 0; row * kStone.height < glass.Height(); ++row) {
        // Odd rows start at -22, half a stone to the left, which staggers the joints and still
        // fills the left edge.
        for (int x = -(row % 2) * kStone.width / 2; x < glass.Width(); x += kStone.width) {
            const Shape stone = RoundRect(RectAt({x, row * kStone.height}, kStone).Inset(1), 4);
            glass.Fill(stone, glow);
            // The red underside begins with row 15, at 300, since row 14 lies exactly at 280 and
            // keeps maroon.
            glass.Bevel(stone, kSlate, row * kStone.height > 280 ? kRed : kMaroon);
        }
    }
}

void Belly(Canvas& glass) {
    const Pen pen(glass);
    glass.Fill(glass.Area(), RadialRamp({190, 130}, {330, 190},
                                        {kMaroon, kMaroon, kDusk, kDusk, kBlack}, Grain::Checker));
    for (int x = 6; x < glass.Width(); x += 27) {
        const Pen stalactite = pen.At({x, -2}, 0.5 + Noise({x, 3}));
        pen.Shade(stalactite.Area("M -15 0 L -5 16 L 0 36 L 6 14 L 15 0 Z"),
                  {kBlack, kBlack, kSlate});
    }
    Hoard(pen, Path("M 0 212 L 0 176 Q 50 140 120 176 C 220 130 380 130 480 178 L 480 212 Z"));
    Dragon(pen.At({292, 118}, 1.08));
    Sword(pen.At({140, 160}, 0.95, 196));
    // The nearer mound goes over the sword and buries its point. What follows lies on top of the
    // gold, with the sparkles last.
    Hoard(pen, Path("M 90 212 Q 130 160 190 200 Q 300 180 480 196 L 480 212 Z"));
    MoneyBag(pen.At({40, 168}, 0.95, -6));
    Crown(pen.At({92, 184}, 0.75, 12));
    Gem(pen.At({404, 190}, 0.45, -20), kCrimson);
    Gem(pen.At({444, 184}, 0.6, 15), kSapphire);
    Gem(pen.At({200, 178}, 0.4, 15), kScales);
    for (const Vec at : Scatter({10, 160, 470, 205}, 14, 2)) pen.Sparkle(at, 7);
}

}  // namespace

// The theme refers to the machine by address and does not own it. The drawing functions are stored
// here and not run, so building a theme paints nothing.
Theme WyrnsHoardTheme() {
    return {.machine = &slots::kWyrnsHoard,
            .colors = {0x640C18, 0x0C5030, 0x1C9848, 0x281450},
            .body = {kMaroon, kRed, kRed},
            .trim = kGilt,
            .symbols = {DragonHead, Crown, Sapphire, MoneyBag, CrossedSwords},
            .sign = Sign,
            .backdrop = Backdrop,
            .belly = Belly,
            .title = {.face = kSerifItalicFace, .height = 42, .tracking = 1, .maxWidth = 344},
            .titleColors = {kWhite, kGold, kGold, kOrange},
            .motto = "Wake the dragon, win the gold"};
}

}  // namespace tarrowyn::assets
