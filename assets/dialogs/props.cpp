/*
 * Draws cards, chips, dice, trophies and sparkles into a given picture. Cards, dice and trophies
 * are outlined around the origin in units of their own and passed through a Placement, which
 * scales, turns and then moves them; chip stacks and sparkles take picture coordinates directly.
 * The solid props lay down a shadow first, then the body, then the details, so callers must paint
 * the background beforehand and props that stand further back before nearer ones.
 */
#include "assets/dialogs/props.h"

#include <array>

#include "assets/dialogs/style.h"

namespace tarrowyn::assets::dialogs {
namespace {

// The places of a die's spots on a grid of three by three.
std::vector<Vec> SpotPlaces(int spots) {
    std::vector<Vec> places;
    const std::array<Vec, 3> pairs{{{1, -1}, {1, 1}, {1, 0}}};
    // An odd number puts one spot in the centre, and the rest come in pairs on opposite sides of
    // it. Five is the centre and both diagonals; six is both diagonals and the middle row. More
    // than seven would need a fourth pair, for which at() throws.
    if (spots % 2 == 1) places.emplace_back();
    for (int pair = 0; pair < spots / 2; ++pair) {
        places.push_back(pairs.at(pair));
        places.push_back(pairs.at(pair) * -1);
    }
    return places;
}

}  // namespace

void DrawCard(Painting& painting, const Placement& place, const CardFace& card) {
    const Path outline = place(Box({-10, -14}, {10, 14}, 2));
    painting.Fill(Smooth(outline).Blurred(1), Shade(0.7));
    painting.Fill(outline, TopToBottom(outline.Bounds(), {0xFFFFFF, 0xFCF8EC, 0xE0D8C0}));
    // A card that lies face down ends here, so its suit is never looked at.
    if (card.rank.empty()) {
        painting.Fill(place(Box({-8, -12}, {8, 12}, 1)), 0x2844A8);
        painting.Fill(SmoothStroke(place(Star({}, 2, 10, 6.5)), 0.8), 0xA8C0F0);
        painting.Fill(place(Star({}, 2, 4.5, 3)), kPaleGold);
        return;
    }
    const Rgb ink = kTablePalette[InkOf(card.suit)];
    painting.Fill(place(Lettering(card.rank, {kSansFace, 7.5, 0, 7}, {-5.6, -8.4})), ink);
    // The pip is sized and moved in card units before the placement is applied, so it turns and
    // grows along with its card.
    painting.Fill(place(PipOutline(card.suit).Scaled(0.25).Moved({-5.8, -0.8})), ink);
    painting.Fill(place(PipOutline(card.suit).Scaled(0.55).Moved({2.6, 6})), ink);
}

void DrawFan(Painting& painting, const Placement& place, const std::vector<CardFace>& cards,
             double spread) {
    const double reach = 38 * place.scale;
    // All cards turn about one point, 38 units below the middle of the hand. Going down to it and
    // back up at the hand's own angle returns to place.at, so the middle card of an odd hand sits
    // exactly there.
    const Vec wrist = place.at + Polar(reach, place.degrees + 90);
    // Half of the whole spread lies on either side: three cards, 15 degrees apart around -4, stand
    // at -19, -4 and 11.
    double degrees = place.degrees - spread * static_cast<double>(cards.size() - 1) / 2;
    for (const CardFace& card : cards) {
        // Going from left to right lays each card over the one before, whose rank and suit in the
        // top left corner stay visible.
        DrawCard(painting, {wrist + Polar(reach, degrees - 90), place.scale, degrees}, card);
        degrees += spread;
    }
}

void DrawChipStack(Painting& painting, Vec base, double radius, int chips, Rgb color) {
    constexpr int kThickness = 2;
    const Vec radii{radius, radius * 0.45};
    const Brush roundness = Gradient(Along(base - Vec{radius, 0}, base + Vec{radius, 0}),
                                     {Shade(0.3), Shade(0), Shade(0.2), Shade(0.6)});
    const auto drawSpots = [&](Vec centre, double turn, const Shape& within) {
        for (int spot = 0; spot < 6; ++spot) {
            const double from = turn + 60 * spot;
            // The wedge reaches twice as far as the chip, so its outer end never shows. Cutting it
            // with `within` gives the spot the exact edge of the chip.
            const Path wedge = Path().MoveTo(centre).ArcTo(centre, radii * 2, from, from + 22);
            painting.Fill(Smooth(wedge) & within, kIvory);
        }
    };
    painting.Fill(Smooth(Ellipse(base + Vec{2, 1}, radii)).Blurred(1), Shade(0.6));
    Vec top = base;
    for (int chip = 0; chip < chips; ++chip) {
        const Shape edge = Smooth(Ellipse(top, radii));
        // A dark copy one pixel lower separates this chip from the one below.
        painting.Fill(edge.Moved({0, 1}), Shade(0.6));
        painting.Fill(edge, color);
        // Turning each chip by another 37 degrees keeps the spots from lining up in columns.
        drawSpots(top, chip * 37, edge);
        painting.Fill(edge, roundness);
        top.y -= kThickness;
    }
    // After the loop `top` is one thickness above the last chip drawn: 11 chips on a base at 172
    // have their face at 150. With no chips, just a face lies on the base.
    const Shape face = Smooth(Ellipse(top, radii));
    painting.Fill(face, Mix(color, Gleam(1), 0.12));
    drawSpots(top, 10, face - Smooth(Ellipse(top, radii * 0.72)));
    painting.Fill(Ellipse(top, radii * 0.45), Gleam(0.55));
}

void DrawDie(Painting& painting, const Placement& place, int spots) {
    const Path face = place(Box({-8, -8}, {8, 8}, 2.5));
    // The depth is scaled but not turned, so a die's side shows at the lower right at whatever
    // angle it lies.
    const Vec depth = Vec{1.5, 2} * place.scale;
    CastShadow(painting, Smooth(face.Moved(depth)), 1);
    // The copy at half depth fills the notches that would stay open at the corners between the
    // face and the far copy.
    painting.Fill(Smooth(face.Moved(depth)) | Smooth(face.Moved(depth * 0.5)), 0x780C14);
    painting.Fill(face, TopToBottom(face.Bounds(), {0xF85048, 0xD01C24, 0xB01420}));
    for (const Vec spot : SpotPlaces(spots))
        painting.Fill(place(Circle(spot * 4.4, 1.7)), 0xFFFFFF);
}

void DrawTrophy(Painting& painting, const Placement& place) {
    const Path cup = place(Symmetric(
        Path("M 0 -40 L 12 -40 L 11 -38 C 11 -27 8 -22 2 -19 L 1.6 -13 Q 2 -9 8 -7 L 0 -7")));
    const Path handle("M 10 -36 C 21 -38 18 -25 6 -23");
    const RECT bounds = cup.Bounds();
    const Brush gold = Gradient(Along({bounds.left, 0}, {bounds.right, 0}),
                                {0xB88020, 0xFFF8C8, 0xF4C848, 0xD09828, 0x805010});
    // A Placement scales the path but not the stroke, so the width is scaled here. The handles are
    // filled before the cup, which hides their ends.
    const Shape handles = SmoothStroke(place(handle + handle.Mirrored(0)), 2 * place.scale);
    const Path plinth = place(Box({-11, -7}, {11, 0}, 1));
    CastShadow(painting, Smooth(cup) | handles | Smooth(plinth), 1);
    painting.Fill(handles, 0xE0B040);
    painting.Fill(cup, gold);
    painting.Fill(place(Ellipse({0, -40}, {12, 1.6})), 0xFCE8A0);
    // The dark ellipse inside the light one turns the flat top of the cup into an opening with a
    // rim.
    painting.Fill(place(Ellipse({0, -40}, {10, 0.9})), 0x805010);
    painting.Fill(place(Star({0, -30}, 5, 4.5, 2)), 0x905010);
    painting.Fill(plinth, TopToBottom(plinth.Bounds(), {0x7C3C18, 0x34140A}));
    painting.Fill(place(Box({-6, -5}, {6, -2})), kPaleGold);
    DrawSparkle(painting, place.at + Vec{-7, -36} * place.scale, 5 * place.scale);
}

void DrawSparkle(Painting& painting, Vec at, double radius) {
    // The centre moves to the middle of a pixel, so that all four rays come out alike however the
    // caller's position was scaled.
    const Vec centre = Vec(at.Rounded()) + Vec{0.5, 0.5};
    painting.Fill(Star(centre, 4, radius, radius * 0.22), 0xFFFFFF);
}

}  // namespace tarrowyn::assets::dialogs
