// Far Journey: a rocket among the planets, in a cabinet of violet and chrome.
#include "assets/slots/theme.h"
#include "games/slots/machines.h"

namespace tarrowyn::assets {
namespace {

// These rename entries of the shared palette, so cabinet parts that use kDarkWood, such as the
// name plate, share their colour with kMidnight. The theme's .colors below list midnight, magenta,
// indigo and purple in turn.
constexpr Pixel kMidnight = kDarkWood;
constexpr Pixel kMagenta = kFeltShade;
constexpr Pixel kIndigo = kFelt;

// Tones run shade, body, light, the order in which Polished unpacks them.
constexpr Tones kFins{kPurple, kRed, kOrange};
constexpr Tones kGlass{kBlue, kSky, kWhite};
constexpr Tones kNebula{kPurple, kMagenta, kCream};

// Pointing up.
void Rocket(const Pen& pen) {
    // Drawn from the back forward: the flame starts at 17, so the nozzle, which reaches down to
    // 19, covers its top.
    const Path flame("M -6 0 Q -8 9 0 19 Q 8 9 6 0 Z");
    pen.Solid(pen.Area(flame.Moved({0, 17})), kAmber);
    pen.Flat(pen.Area(flame.Scaled(0.55).Moved({0, 18})), kGold);
    pen.Solid(pen.Area(Box({-6, 14}, {6, 19}, 1)), {kBlack, kSlate, kSilver});
    for (const Pen& side : {pen, pen.Flipped()})
        side.Solid("M 8 0 Q 20 6 18 25 Q 14 16 6 14 Z", kFins);
    // Half an outline, from nose to tail, completed by its mirror image.
    const Shape hull = pen.Area(Symmetric(Path("M 0 -35 C 14 -22 13 2 7 15 L 0 15")));
    pen.Solid(hull, {kSilver, kWhite, kWhite});
    pen.Solid(hull & pen.Area("M -20 -40 L 20 -40 L 20 -22 Q 0 -16 -20 -22 Z"), kFins);
    pen.Solid(pen.Area(Ellipse({0, 13}, {1.6, 10})), kFins);
    // A gilt disc of 6 under a ball of 3.8 leaves a rim of 2.2 round the porthole.
    pen.Solid(pen.Area(Circle({0, -8}, 6)), kGilt);
    pen.Ball({0, -8}, 3.8, {kIndigo, kBlue, kSky});
}

void ClimbingRocket(const Pen& pen) {
    Rocket(pen.At({0, 0}, 1, 42));
}

// The ring is drawn whole, the globe over it hides the far side, and then the near half is painted
// again on top. The ring's hole sits 1 higher than the ring, which makes it 6 thick in front and 4
// behind.
void Planet(const Pen& level) {
    const Pen pen = level.At({}, 1, -22);
    const Shape ring = pen.Area(Ellipse({}, {30, 10})) - pen.Area(Ellipse({0, -1}, {22, 5}));
    const Shape globe = pen.Area(Circle({}, 18));
    pen.Solid(ring, kGilt);
    pen.Ball({}, 18, kNebula);
    pen.Flat(pen.Trace(Path("M -18 -5 Q 0 2 18 -5 M -14 12 Q 0 16 14 12"), 1.6) & globe, kPurple);
    const Shape front = ring & pen.Area(Box({-32, 0}, {32, 12}));
    pen.Flat(front.Grown(1) & globe.Grown(1), kBlack);
    pen.Shade(front, kGilt);
}

void Saucer(const Pen& level) {
    const Pen pen = level.At({0, 2}, 1, -10);
    pen.Solid(pen.Area(Ellipse({0, 11}, {13, 7})), {kBlack, kSlate, kSilver});
    pen.Solid(pen.Area(Ellipse({0, 4}, {28, 10})), {kIndigo, kBlue, kSky});
    pen.Solid("M -14 -1 C -16 -28 16 -28 14 -1 Q 0 5 -14 -1 Z", {kSky, kSky, kWhite});
    pen.Solid(pen.Area(Ellipse({0, -8}, {7.5, 7}) + Box({-4, -4}, {4, 1})),
              {kBrightGreen, kBrightGreen, kWhite});
    for (const int x : {-3, 3}) pen.Flat(pen.Area(Ellipse({x, -8}, {1.6, 2.4})), kBlack);
    for (const Vec lamp : {Vec{-21, 5}, {-11, 8}, {0, 9}, {11, 8}, {21, 5}})
        pen.Dot(lamp, 2.5, kGold);
}

void GoldStar(const Pen& pen) {
    const Vec centre{0, 2};
    pen.Flat(pen.Area(Star(centre, 5, 27, 12)).Grown(1), kBlack);
    pen.Flat(pen.Area(Star(centre, 5, 27, 12)), kGold);
    // Angle 270 points up, as y grows downwards. Each turn paints half of one point, the first
    // from its tip at 270 to the notch at 306, and leaves the other half gold. The 27 and 12 have
    // to match the radii of the star.
    for (int angle = 270; angle < 270 + 360; angle += 72) {
        pen.Flat(
            pen.Area(Polygon({centre, centre + Polar(27, angle), centre + Polar(12, angle + 36)})),
            kOrange);
    }
    pen.Ink("M -2 -15 L -5 -7 M -18 -4 L -10 -4", kWhite, 1.5);
}

void Crater(const Pen& pen, Vec centre, Vec radii) {
    // Light and dark change places in these tones, so the ellipse looks sunk rather than raised.
    pen.Shade(pen.Area(Ellipse(centre, radii)), {kWhite, kSlate, kBlack});
}

// It pays nothing, and so is drab.
void Moon(const Pen& pen) {
    pen.Solid(pen.Area(Circle({2, 0}, 19)) - pen.Area(Circle({12, -6}, 16)), kSteel);
    pen.Dot({-10, -4}, 2.6, kSlate);
    pen.Dot({-7, 7}, 1.8, kSlate);
}

void Space(Canvas& glass, int seed) {
    // The weights add up to 1, so the blend stays within the range of Noise. Dividing x by 120 but
    // y by 60 draws the clouds out sideways, and the p.x / 300 term makes them slant.
    const auto cloud = [seed](Vec p) {
        return 0.75 * Noise({p.x / 120 + seed, p.y / 60 + p.x / 300}) +
               0.25 * Noise({p.x / 40, p.y / 22});
    };
    glass.Fill(glass.Area(),
               Ramp({kMidnight, kMidnight, kMidnight, kMidnight, kIndigo, kPurple, kMagenta}, cloud,
                    Grain::Checker));
    // One star to 420 pixels: the belly pane, 480 by 212, gets 242 of them and 24 sparkles.
    const int stars = glass.Width() * glass.Height() / 420;
    for (const Vec at : Scatter(glass.Area(), stars, seed))
        glass.Set(at.Rounded(), Noise(at) > 0.5 ? kWhite : kSky);
    for (const Vec at : Scatter(glass.Area(), stars / 10, seed + 1))
        Pen(glass).Sparkle(at, 4 + 4 * Noise(at));
}

// The exhaust of a rocket that has come along `way`.
void Trail(const Pen& pen, const std::array<Vec, 4>& way, double width) {
    // Widest first, as each layer lies on the last: a width of 13 gives 13, 8.45 and 4.55. The
    // taper grows along `way`, so its last point belongs at the rocket.
    pen.Flat(pen.Taper(way, 1, width), Dither(kMagenta, kClear));
    pen.Flat(pen.Taper(way, 0.6, width * 0.65), kOrange);
    pen.Flat(pen.Taper(way, 0.2, width * 0.35), kGold);
}

void Sign(Canvas& glass) {
    const Pen pen(glass);
    Space(glass, 1);
    Trail(pen, {{{10, 112}, {0, 60}, {40, 34}, {108, 27}}}, 8);
    Rocket(pen.At({140, 26}, 1.2, 86));
    Planet(pen.At({452, 44}, 1.5));
    Saucer(pen.At({350, 26}, 0.8));
    Moon(pen.At({40, 92}, 0.7));
}

void Backdrop(Canvas& glass) {
    Space(glass, 4);
}

void Belly(Canvas& glass) {
    const Pen pen(glass);
    Space(glass, 7);
    Planet(pen.At({386, 74}, 2.9));
    const Shape home = Circle({58, 52}, 26);
    pen.Ball({58, 52}, 26, {kIndigo, kBlue, kSky});
    // The decimal divisors matter, since whole-number division would turn the coastlines into
    // blocks.
    pen.Flat(home, [](Point p) {
        return Noise({p.x / 9.0, p.y / 7.0}) > 0.62 ? Pixel{kBrightGreen} : kClear;
    });
    // What is left is a crescent along the lower right, the planet's night side.
    pen.Flat(home - home.Moved({-7, -6}), Dither(kMidnight, kClear));

    pen.Solid(
        "M -4 216 L -4 160 L 24 136 L 44 158 L 66 146 L 100 174 L 360 176 L 400 150 L 420 164 L "
        "452 134 L 484 164 L 484 216 Z",
        {kIndigo, kSlate, kSilver});
    pen.Solid("M -4 220 L -4 184 Q 240 152 484 184 L 484 220 Z", kSteel);
    for (const Vec at : {Vec{50, 196}, {190, 182}, {300, 186}, {372, 198}, {440, 194}}) {
        Crater(pen, at, Vec{20, 5} * (0.7 + Noise(at)));
    }
    pen.Solid("M 84 186 C 84 146 140 146 140 186 Q 112 192 84 186 Z", kGlass);
    pen.Ink(
        "M 112 157 L 112 189 M 112 157 Q 97 164 97 188 M 112 157 Q 127 164 127 188 M 88 172 Q 112 "
        "178 136 172",
        kBlue);
    Trail(pen, {{{150, 172}, {140, 150}, {160, 136}, {180, 120}}}, 13);
    Rocket(pen.At({222, 80}, 2.3, 46));
    Saucer(pen.At({322, 146}, 0.7, 20));
    GoldStar(pen.At({140, 30}, 0.45, 15));
}

}  // namespace

// The first symbol also decorates the loudspeaker, and the motto's length sets the width of its
// ribbon.
Theme FarJourneyTheme() {
    return {.machine = &slots::kFarJourney,
            .colors = {0x140C3C, 0xE050A0, 0x383090, 0x7838A8},
            .body = {kIndigo, kPurple, kPurple},
            .trim = kSteel,
            .symbols = {ClimbingRocket, Planet, Saucer, GoldStar, Moon},
            .sign = Sign,
            .backdrop = Backdrop,
            .belly = Belly,
            .title = {.face = kRoundFace, .height = 42, .tracking = 3, .maxWidth = 340},
            .titleColors = {kWhite, kSky, kSky, kMagenta},
            .motto = "Four reels to the stars"};
}

}  // namespace tarrowyn::assets
