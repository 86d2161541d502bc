// Fathom Belle: a paddle steamer on the sea bed, in a cabinet of deep blue and chrome.
#include "assets/slots/theme.h"
#include "games/slots/machines.h"

namespace tarrowyn::assets {
namespace {

// Shared palette entries under names that suit the sea; the theme's .colors follow the same order:
// navy, teal, aqua, coral.
constexpr Pixel kNavy = kDarkWood;
constexpr Pixel kTeal = kFeltShade;
constexpr Pixel kAqua = kFelt;
constexpr Pixel kCoral = kPurple;

constexpr Tones kShell{kRed, kCoral, kCream};
constexpr Tones kEnamel{kNavy, kBlue, kSky};
constexpr Tones kWeed{kTeal, kBrightGreen, kBrightGreen};
constexpr Tones kSand{kGold, kCream, kWhite};

// The dark mouth and the clapper come before the bell, whose rim then hides their upper parts. The
// bands are cut to the bell's outline, so their strokes may overshoot it.
void Bell(const Pen& upright) {
    const Pen pen = upright.At({}, 1, 12);
    pen.Solid(pen.Trace(Circle({0, -22}, 4), 3), kGilt);
    pen.Solid(pen.Area(Ellipse({0, 17}, {23, 6})), {kWood, kWood, kBlack});
    pen.Ball({3, 22}, 5, kScarlet);
    const Shape bell =
        pen.Area(Symmetric(Path("M 0 -20 C 20 -20 11 2 23 13 L 24 18 Q 14 14 0 14")));
    pen.Solid(bell, kGilt);
    pen.Flat(pen.Trace(Path("M -22 11 Q 0 5 22 11 M -14 -8 Q 0 -12 14 -8"), 1.4) & bell, kWood);
    pen.Ink("M -8 -5 Q -8 1 -11 5", kWhite, 3);
}

void Pearl(const Pen& pen) {
    const Vec hinge{0, 8};
    // From the outside in, so that the upright middle rib ends up on top of its neighbours. They
    // turn about the hinge, which the lower shell then covers.
    for (const int angle : {-62, 62, -42, 42, -21, 21, 0}) {
        pen.At(hinge, 1, angle).Solid("M 0 2 L -6.5 -25 C -6 -33 6 -33 6.5 -25 Z", kShell);
    }
    pen.Solid("M -27 10 Q 0 0 27 10 Q 22 26 0 26 Q -22 26 -27 10 Z", kShell);
    pen.Ink("M -17 17 L -13 22 M -6 19 L -5 24 M 6 19 L 5 24 M 17 17 L 13 22", kRed);
    pen.Solid(pen.Area(Ellipse({0, 11}, {23, 6})), kIvory);
    pen.Ball({0, 2}, 11, kSnow);
}

void Anchor(const Pen& pen) {
    const Path fluke("M -25 3 L -14 12 L -25 17 Z");
    // Shank, arms, flukes and ring are joined into one shape before painting, so no edges show
    // where they meet.
    pen.Solid(pen.Trace(Path("M 0 -16 L 0 22 M -21 11 C -16 28 16 28 21 11"), 6) | pen.Area(fluke) |
                  pen.Area(fluke.Mirrored(0)) | pen.Trace(Circle({0, -21}, 5), 3.6),
              kEnamel);
    pen.Solid(pen.Area(Box({-14, -12}, {14, -7}, 2.5)), kEnamel);
    pen.Solid(pen.Trace(Path("M 6 -5 Q 9 -1 0 2 Q -9 5 -5 8 M 5 9 Q 4 13 -5 15"), 2.6), kGilt);
}

// Swimming left.
void Fish(const Pen& pen, Tones tones) {
    pen.Solid("M 12 0 Q 20 -13 28 -13 Q 23 0 28 13 Q 20 13 12 0 Z", tones);
    pen.Solid("M -12 -12 Q -2 -27 12 -17 L 10 -6 Z", tones);
    pen.Solid("M -6 12 Q 0 24 10 18 L 8 6 Z", tones);
    const Shape body = pen.Area("M -28 2 C -20 -20 6 -18 18 -2 L 18 2 C 6 18 -18 20 -28 2 Z");
    pen.Solid(body, tones);
    // The strokes overshoot the body and are trimmed to its outline; the grown navy copy beneath
    // leaves a line of 1 on either side of the white.
    const Shape stripes = pen.Trace(Path("M -10 -18 Q -4 0 -10 18 M 5 -16 Q 9 0 5 16"), 4.5);
    pen.Flat(stripes.Grown(1) & body, kNavy);
    pen.Flat(stripes & body, kWhite);
    pen.Dot({-18, -3}, 3.8, kWhite);
    pen.Dot({-18.5, -3}, 2.2, kBlack);
    pen.Ink("M -26 4 Q -23 7 -20 5");
}

void OrangeFish(const Pen& pen) {
    Fish(pen, kAmber);
}

void Bubble(const Pen& pen, Vec centre, double radius, Pixel rim) {
    // Only a rim and a glint are painted, so whatever is behind shows through. The arc from 195 to
    // 255 degrees lies at the upper left, as 180 is left and 270 up.
    pen.Flat(Border(pen.Area(Circle(centre, radius))), rim);
    pen.Flat(pen.Trace(Arc(centre, Vec{0.6, 0.6} * radius, 195, 255), radius / 5), kWhite);
}

// They pay nothing, and so are pale.
void Bubbles(const Pen& pen) {
    const auto draw = [&](Vec centre, double radius) {
        // The filling has to come first, or it would cover the rim and the glint.
        pen.Shade(pen.Area(Circle(centre, radius)), {kAqua, kSky, kSky});
        Bubble(pen, centre, radius, kTeal);
    };
    draw({-6, 8}, 13);
    draw({11, -9}, 8);
    draw({-5, -17}, 5);
}

void Kelp(const Pen& pen, Tones tones) {
    // The upright blade comes last, in front of two at three quarters of its size. Whole-number
    // division spreads their feet: -16 / 3 gives -5 and 14 / 3 gives 4.
    for (const int lean : {-16, 14, 0}) {
        const Pen blade = pen.At({lean / 3, 0}, lean == 0 ? 1 : 0.75, lean);
        blade.Solid(blade.Taper({{{0, 0}, {-22, -36}, {20, -52}, {0, -92}}}, 4.5, 1.2), tones);
    }
}

void Coral(const Pen& pen) {
    // Grows upwards from 0, 0, so callers place it by its foot.
    pen.Solid(pen.Trace(Path("M 0 0 L 0 -30 M 0 -8 Q -14 -10 -15 -26 M -12 -14 Q -22 -14 -23 -20 "
                             "M 0 -13 Q 12 -14 13 -32 M 10 -18 Q 20 -18 21 -25 M 0 -24 L -5 -36"),
                        5),
              kShell);
}

void Chest(const Pen& pen) {
    // Lid, gold, box, bands and lock go from back to front. The box starts at -3 and so hides the
    // lower edge of the gold at 0.
    pen.Solid("M -22 -4 L -26 -26 Q 0 -36 26 -26 L 22 -4 Z", kTimber);
    pen.Solid("M -22 0 Q 0 -24 22 0 Z", kGilt);
    pen.Solid(pen.Area(Box({-24, -3}, {24, 20})), kTimber);
    for (const int x : {-17, 17}) pen.Solid(pen.Area(Box({x - 2, -3}, {x + 2, 20})), kGilt);
    pen.Ball({0, 5}, 4, kGilt);
    pen.Sparkle({-6, -12}, 7);
}

void PaddleWheel(const Pen& pen) {
    for (int angle = 0; angle < 360; angle += 30) {
        pen.At({}, 1, angle)
            .Solid("M -1.5 0 L -1.5 -25 L -4 -25 L -4 -38 L 4 -38 L 4 -25 L 1.5 -25 L 1.5 0 Z",
                   kScarlet);
    }
    pen.Solid(pen.Trace(Circle({}, 28), 3), kScarlet);
    pen.Ball({}, 7, kGilt);
}

// A row of cabins under a roof, with a rail in front.
void Deck(const Pen& pen, int halfLength) {
    pen.Solid(pen.Area(Box({-halfLength + 8, -24}, {halfLength - 8, 0})), {kSky, kCream, kWhite});
    // With a halfLength of 80 the windows run from -64 to 56, nine in all. Each is 7 wide, so the
    // limit of halfLength - 18 keeps the last one inside the wall, which ends at halfLength - 8.
    for (int x = -halfLength + 16; x < halfLength - 18; x += 15) {
        const bool lit = Noise({x, halfLength}) > 0.6;
        pen.Solid(pen.Area(Box({x, -20}, {x + 7, -9}, 2)),
                  lit ? kGilt : Tones{kNavy, kNavy, kTeal});
    }
    pen.Flat(pen.Trace(Line({-halfLength, -7}, {halfLength, -7}), 1.5), kWhite);
    for (int x = -halfLength; x <= halfLength; x += 5)
        pen.Flat(pen.Trace(Line({x, -7}, {x, 0}), 1), kWhite);
    pen.Solid(pen.Area(Box({-halfLength - 2, -28}, {halfLength + 2, -24}, 1)), kScarlet);
}

void Steamer(const Pen& pen) {
    // The funnels' feet, at -50, are hidden by the middle deck, which reaches up to -56 and is
    // painted after them.
    for (const int x : {-66, -42}) {
        const Pen funnel = pen.At({x, -50}, 1, x == -66 ? -9 : 0);
        funnel.Solid("M -6 0 L -6 -50 L -11 -62 L -4 -57 L 0 -63 L 4 -57 L 11 -62 L 6 -50 L 6 0 Z",
                     {kBlack, kSlate, kSilver});
        funnel.Solid(funnel.Area(Box({-7, -46}, {7, -41})), kGilt);
    }
    // A deck is 28 high with its roof, so the three floors lie at 0, -28 and -56.
    Deck(pen.At({4, -56}, 0.85), 32);
    Deck(pen.At({-4, -28}), 80);
    Deck(pen.At({-2, 0}), 105);
    pen.Solid("M -146 -10 Q -120 0 -90 0 L 128 0 L 122 32 L -104 32 Q -132 22 -146 -10 Z", kTimber);
    pen.Solid(pen.Trace(Path("M -145 -10 Q -120 0 -90 0 L 128 0"), 4), kIvory);
    pen.Solid("M 36 32 L 40 18 L 48 22 L 54 10 L 62 20 L 70 16 L 74 32 Z", {kBlack, kBlack, kNavy});
    pen.Flat(pen.Area(Lettering("BELLE", {.height = 12, .tracking = 3}, {-56, 14})), kGold);
    PaddleWheel(pen.At({124, -8}));
}

// Sunbeams through the water.
void Water(Canvas& glass, const std::vector<Pixel>& depths, const std::vector<Pixel>& beams) {
    const Vec bed{0, glass.Height()};
    glass.Fill(glass.Area(), LinearRamp({}, bed, depths, Grain::Lines));
    // The beams fan out from a point 170 above the pane. Both ramps run over the full height and
    // callers end both in kNavy, so the beams fade out at the bottom.
    glass.Fill(Rays({glass.Width() / 2, -170}, 900, 26) & glass.Area(),
               LinearRamp({}, bed, beams, Grain::Lines));
}

void Sign(Canvas& glass) {
    const Pen pen(glass);
    Water(glass, {kAqua, kTeal, kTeal, kNavy}, {kSky, kAqua, kTeal, kNavy});
    for (const Vec at : Scatter(glass.Area(), 30)) Bubble(pen, at, 2 + 4 * Noise(at), kSky);
    // The right half mirrors the left: the second pen starts at the right edge and runs leftwards,
    // so 16 means 16 from either edge. Fish swims left by itself, and the extra Flipped turns each
    // one towards the middle.
    for (const Pen& side : {pen, pen.At({glass.Width(), 0}).Flipped()}) {
        Kelp(side.At({16, 120}, 1.1), kWeed);
        Coral(side.At({46, 118}));
        Fish(side.At({96, 27}, 0.85, 8).Flipped(), kAmber);
        Fish(side.At({156, 17}, 0.45).Flipped(), {kOrange, kGold, kCream});
        Fish(side.At({186, 34}, 0.4).Flipped(), kShell);
    }
}

void Backdrop(Canvas& glass) {
    const Pen pen(glass);
    Water(glass, {kAqua, kTeal, kTeal, kTeal, kNavy}, {kSky, kAqua, kAqua, kTeal, kNavy});
    for (const Vec at : Scatter(glass.Area(), 110, 1)) Bubble(pen, at, 2 + 4 * Noise(at), kSky);
    // Rooted 4 below the pane's lower edge, so the feet stay out of sight.
    for (const int x : {14, 116, 402, 504}) Kelp(pen.At({x, glass.Height() + 4}, 1.5), kWeed);
}

void Belly(Canvas& glass) {
    const Pen pen(glass);
    Water(glass, {kAqua, kTeal, kTeal, kNavy}, {kSky, kAqua, kTeal, kTeal, kNavy});
    // The numbers here suit a pane of 480 by 212, the size of kBellyGlass, and don't scale with
    // it.
    pen.Flat(
        "M 0 212 L 0 120 Q 30 100 50 130 Q 80 124 100 160 L 380 160 Q 410 110 440 124 Q 460 90 480 "
        "104 L 480 212 Z",
        kNavy);
    for (const Vec at : Scatter({20, 16, 110, 70}, 9, 4))
        pen.At(at, 0.3).Flat("M -20 0 Q 0 -16 16 0 L 28 -10 L 28 10 L 16 0 Q 0 16 -20 0 Z", kNavy);
    // The steamer comes before the sand, so that the bed can bury the bottom of the hull.
    Steamer(pen.At({244, 146}, 1.08, 6));
    for (const Vec at : Scatter({170, 0, 230, 22}, 6, 1))
        Bubble(pen, at, 2 + 4 * Noise(at), kWhite);
    const Shape bed =
        Path("M 0 212 L 0 180 Q 80 166 170 178 Q 280 192 380 180 Q 440 172 480 180 L 480 212 Z");
    pen.Solid(bed, kSand);
    // Grains are scattered over the bed's bounding box, and the intersection drops those above its
    // wavy top.
    for (const Vec at : Scatter(bed.Bounds(), 90))
        pen.Flat(Shape(Ellipse(at, {3, 1})) & bed, kOrange);
    Kelp(pen.At({18, 196}, 1.25), kWeed);
    Kelp(pen.At({462, 198}, 1.35), kWeed);
    Coral(pen.At({432, 204}, 1.1));
    Chest(pen.At({70, 180}, 1, -5));
    pen.Solid(Star({128, 196}, 5, 12, 5), kAmber);
    Pearl(pen.At({384, 192}, 0.55));
    Fish(pen.At({396, 44}, 0.9, -8), kAmber);
    Fish(pen.At({340, 26}, 0.5), {kOrange, kGold, kCream});
    Fish(pen.At({70, 104}, 0.55).Flipped(), kShell);
}

}  // namespace

// Bell stands first among the symbols, which also puts it on the loudspeaker's grille.
Theme FathomBelleTheme() {
    return {.machine = &slots::kFathomBelle,
            .colors = {0x081C48, 0x0C6080, 0x28B0C0, 0xF880A0},
            .body = {kNavy, kBlue, kBlue},
            .trim = kSteel,
            .symbols = {Bell, Pearl, Anchor, OrangeFish, Bubbles},
            .sign = Sign,
            .backdrop = Backdrop,
            .belly = Belly,
            .title = {.face = kPosterItalicFace, .height = 42, .tracking = 1, .maxWidth = 380},
            .titleColors = {kWhite, kCream, kCream, kCoral},
            .motto = "Her treasure lies five fathoms down"};
}

}  // namespace tarrowyn::assets
