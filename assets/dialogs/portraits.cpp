/*
 * Draws the little portraits for the lobby's seats: an empty chair, a gilt bust for a person, and
 * a face for each character, put together from a table of looks. Most outlines are given as a
 * right half and mirrored about the middle, while small features are rectangles of whole pixels. A
 * character is painted from back to front, as backdrop, hair behind, clothes, face and hair in
 * front, so each layer hides what should not show of the layers below. Changing that order changes
 * which parts stay visible.
 */
#include "assets/dialogs/portraits.h"

#include <array>

#include "assets/dialogs/style.h"
#include "common/framework/roster.h"
#include "frontend/lobby_layout.h"

namespace tarrowyn::assets::dialogs {
namespace {

constexpr Size kSize = casino::kSeatPortraitArea.Extent();
// A width of 23 puts the axis at 11.5, the middle of pixel column 11. Both halves share that
// column, and mirrored rectangles still fall on whole pixels.
constexpr double kAxis = kSize.width / 2.0;

enum class Hair { Short, Bald, Bun, Long, Bob, Curls, Hat };
// Each trait has a bit of its own, so they can be joined in one number: kSpectacles | kJewels is 1
// + 32 = 33.
enum Trait : unsigned {
    kSpectacles = 1U << 0U,
    kDarkGlasses = 1U << 1U,
    kMoustache = 1U << 2U,
    kBeard = 1U << 3U,
    kBowTie = 1U << 4U,
    kJewels = 1U << 5U,
};

// Holds just the base colours of a character. Shadows and highlights are mixed from them while
// drawing.
struct Looks {
    Rgb skin;
    Rgb hairColor;
    Hair hair;
    Rgb clothes;
    Rgb backdrop;
    unsigned traits;
};

constexpr Rgb kFair = 0xF8D0B0;
constexpr Rgb kTanned = 0xE0A878;
constexpr Rgb kBrown = 0x9C6038;
constexpr Rgb kJet = 0x181420;

// Rows are found by place in the roster, so they must keep its order. Too many rows do not
// compile, but too few do, and the remainder would then get short hair and no traits.
constexpr std::array<Looks, kRoster.size()> kLooks{{
    {kFair, 0xD0D0D8, Hair::Bun, 0x7848A0, 0x306878, kSpectacles | kJewels},    // Agnes
    {kFair, 0x74441E, Hair::Short, 0x585028, 0x3860A8, kSpectacles | kBowTie},  // Barnaby
    {kTanned, kJet, Hair::Long, kCrimson, 0xD89838, kJewels},                   // Carmen
    {kTanned, 0xF0C848, Hair::Short, kJet, 0xB83028, kDarkGlasses},             // Dex
    {kFair, 0xB84018, Hair::Bob, 0x146030, 0x504078, kJewels},                  // Elspeth
    {kBrown, 0xE8DCC0, Hair::Hat, 0x7838A8, 0x208888, kMoustache | kBowTie},    // Felix
    {kFair, 0xF4DC88, Hair::Long, 0x2848B8, 0x883050, kJewels},                 // Greta
    {kTanned, 0x9898A0, Hair::Short, kJet, 0x903078, kBeard | kBowTie},         // Hugo
    {kBrown, kJet, Hair::Curls, 0xF0A020, 0x48A0C8, kJewels},                   // Imani
    {kFair, 0x503018, Hair::Hat, 0x307848, 0xC88040, kBowTie},                  // Jasper
    {0xF4CCA0, kJet, Hair::Bob, 0x20A0A0, 0xD87078, kJewels},                   // Kiko
    {kFair, 0x886040, Hair::Bald, 0x606070, 0x487850, kMoustache | kBowTie},    // Lionel
}};

// Completes the right half of an outline, whose x counts from the middle of the portrait.
Path Both(std::string_view half) {
    // A point at x = 3 ends up at 14.5 and its mirror image at 8.5.
    return Symmetric(Path(half)).Moved({kAxis, 0});
}

Path Head() {
    return Both("M 0 5 C 7 5 6.5 12 5.3 15 Q 3.5 19.5 0 19.5");
}

Path Shoulders() {
    return Both("M 0 20 L 3 20 Q 10 21 10.5 26 L 0 26");
}

Painting Backdrop(Rgb color) {
    Painting portrait(kSize);
    // The bright centre lies at the height of the face, and the colour darkens towards the corners
    // so that the head stands out.
    portrait.Fill(portrait.Area(),
                  Gradient(Around({kAxis, 9}, {18, 22}), {color, Mix(color, 0x000000, 0.55)}));
    return portrait;
}

Path HairBehind(Hair hair) {
    // Clothes and face cover most of this shape, so what matters is how far it reaches past them.
    // The default serves short hair and hats. For a bald head the ellipse is wider than the head
    // but starts below its top, so hair shows at the sides alone.
    switch (hair) {
        case Hair::Bun: return Circle({kAxis, 3.2}, 3) + Ellipse({kAxis, 9.5}, {7, 6});
        case Hair::Long: return Both("M 0 2.5 C 9 2.5 8 13 9.5 22 L 0 24");
        case Hair::Bob: return Both("M 0 2.5 C 8 2.5 9 11 8 18 L 0 18");
        case Hair::Curls: return Star({kAxis, 9.5}, 16, 9.5, 8.5);
        case Hair::Bald: return Ellipse({kAxis, 11}, {7.3, 3.2});
        default: return Ellipse({kAxis, 9}, {6.8, 6});
    }
}

Path HairInFront(Hair hair) {
    // The default serves buns, long hair and curls, which share one fringe.
    switch (hair) {
        case Hair::Bald: return {};
        case Hair::Bob: return Both("M 0 3 Q 7 3 6.5 9 L 0 9");
        case Hair::Hat: return Both("M 0 2 L 4 1 Q 6 3 6 6 L 10 6.5 Q 9 8.6 0 8.6");
        // Unlike the other cases this is a whole outline, counted from the left edge of the
        // portrait, because the parting is not symmetrical.
        case Hair::Short: return Path("M 5 10 Q 4 2 12 2.5 Q 19 2 18 10 L 16 6.5 Q 10 9 7 7.5 Z");
        default: return Both("M 0 3.5 Q 7 3.5 6.5 11 Q 4 7.5 0 6.5");
    }
}

// Fills a shape and its mirror image.
void FillPair(Painting& portrait, RECT left, Tint tint) {
    // Mirroring swaps the two sides: columns 6 to 11 become 12 to 17 in a width of 23. Right edges
    // are exclusive, so no correction by one is needed.
    portrait.Fill(left, tint);
    portrait.Fill(RECT{kSize.width - left.right, left.top, kSize.width - left.left, left.bottom},
                  tint);
}

void DrawClothes(Painting& portrait, const Looks& looks) {
    portrait.Fill(Shoulders(), looks.clothes);
    // Jewels go with an open neckline, so the skin shows where the others have a white shirt.
    portrait.Fill(Both("M 0 20 L 3.6 20 L 2 26 L 0 26"),
                  (looks.traits & kJewels) != 0 ? looks.skin : 0xFFFFFF);
    // The neck starts at row 17, above the chin at 19.5, so the face painted later covers its
    // upper end and no gap appears.
    portrait.Fill(Both("M 0 17 L 2.4 17 L 2.4 20.5 L 0 21.5"), Mix(looks.skin, 0x602010, 0.3));
    if ((looks.traits & kBowTie) != 0) {
        portrait.Fill(Both("M 0 22 L 3.5 20.8 L 3.5 24.2 L 0 23"), kCrimson);
    }
    if ((looks.traits & kJewels) != 0) {
        portrait.Fill(SmoothStroke(Arc({kAxis, 20}, {3, 3.5}, 0, 180)), 0xFFFFFF);
    }
}

void DrawFace(Painting& portrait, const Looks& looks) {
    const auto has = [&looks](Trait trait) { return (looks.traits & trait) != 0; };
    const Tint shadow = Mix(looks.skin, 0x602010, 0.35);
    portrait.Fill(Head(), Gradient(Along({6, 8}, {19, 14}), {looks.skin, looks.skin, shadow}));
    // The beard comes before the mouth, which would otherwise vanish under it.
    if (has(kBeard)) portrait.Fill(Both("M 0 15 L 5.8 13.5 Q 5 21 0 21"), looks.hairColor);
    portrait.Fill(RECT{11, 13, 13, 15}, Mix(looks.skin, shadow, 0.7));
    portrait.Fill(RECT{10, 16, 13, 17}, has(kJewels) ? kCrimson : 0x803828);
    if (has(kMoustache)) portrait.Fill(RECT{9, 15, 14, 16}, 0x402818);
    if (has(kJewels)) FillPair(portrait, {5, 14, 6, 16}, kPaleGold);
    if (has(kSpectacles)) {
        // The frame spans columns 6 to 11 and the glass 7 to 10, leaving a rim of one pixel. The
        // bridge fills column 11, between the two frames.
        FillPair(portrait, {6, 10, 11, 14}, 0x604020);
        portrait.Fill(RECT{11, 11, 12, 12}, 0x604020);
        FillPair(portrait, {7, 11, 10, 13}, 0xE8F4FF);
    }
    // The eyes follow the spectacles, or the glass would cover them. The pupil is the inner column
    // of each eye, so that mirroring makes both look towards the middle.
    FillPair(portrait, {8, 11, 9, 13}, Gleam(0.8));
    FillPair(portrait, {9, 11, 10, 13}, kInk);
    if (has(kDarkGlasses)) {
        // These come last because they have to hide the eyes.
        FillPair(portrait, {7, 10, 11, 13}, kJet);
        portrait.Fill(RECT{6, 10, 17, 11}, kJet);
    }
}

}  // namespace

Painting EmptyChairPortrait() {
    Painting portrait = Backdrop(0x303030);
    const Path back = Both("M 0 4 Q 7 4 6 10 L 5 18 L 0 18");
    // The frame is stroked before the back is filled, so the upholstery covers the inner half of
    // the stroke.
    portrait.Fill(SmoothStroke(back + Path("M 6 20 L 5 26 M 17 20 L 18 26"), 2), 0x986020);
    portrait.Fill(back, TopToBottom(back.Bounds(), {0xA81C20, 0x500818}));
    portrait.Fill(Box({4, 17}, {19, 21}, 2), 0xA81C20);
    return portrait;
}

Painting PersonPortrait() {
    Painting portrait = Backdrop(0x2848B8);
    const Path cameo = Ellipse({kAxis, 11}, {5.5, 6.5}) + Both("M 0 15 L 2.5 15 L 2.5 21 L 0 21");
    // Head and shoulders are joined into one shape first, so a single gradient runs through both
    // and their overlap leaves no seam.
    const Shape bust = Smooth(cameo) | Smooth(Shoulders());
    portrait.Fill(bust, Gradient(Along({5, 4}, {18, 26}), {0xFFFCE0, kPaleGold, 0xB88430}));
    return portrait;
}

Painting CharacterPortrait(int index) {
    // at() throws for an index outside the roster, and for a negative one too, which turns into a
    // huge unsigned number.
    const Looks& looks = kLooks.at(index);
    const Brush hair =
        Gradient(Along({6, 2}, {14, 14}), {Mix(looks.hairColor, 0xFFFFFF, 0.25), looks.hairColor});
    Painting portrait = Backdrop(looks.backdrop);
    portrait.Fill(HairBehind(looks.hair), hair);
    DrawClothes(portrait, looks);
    DrawFace(portrait, looks);
    if (looks.hair != Hair::Bald) portrait.Fill(HairInFront(looks.hair), hair);
    // The band lies over the hat, so it has to follow the hair in front, which is where the hat is
    // drawn.
    if (looks.hair == Hair::Hat) portrait.Fill(RECT{6, 5, 17, 6}, kCrimson);
    return portrait;
}

}  // namespace tarrowyn::assets::dialogs
