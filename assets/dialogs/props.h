// The casino's paraphernalia, with which the dialog screens are dressed.
#pragma once

#include <string_view>
#include <vector>

#include "assets/cards/marks.h"
#include "assets/kit/painting.h"

namespace tarrowyn::assets::dialogs {

// Where a thing that is drawn around the origin, in units of its own, goes in the picture.
struct Placement {
    Vec at;
    double scale = 1;
    double degrees = 0;

    Path operator()(const Path& path) const {
        return path.Scaled(scale).Rotated(degrees).Moved(at);
    }
};

// No rank means face down.
struct CardFace {
    std::string_view rank;
    Suit suit = Suit::Spades;
};

// A card is 20 by 28 units.
void DrawCard(Painting& painting, const Placement& place, const CardFace& card);
// Cards spread like a hand around the middle one, `spread` degrees apart.
void DrawFan(Painting& painting, const Placement& place, const std::vector<CardFace>& cards,
             double spread);
void DrawChipStack(Painting& painting, Vec base, double radius, int chips, Rgb color);
// A die is 16 units square.
void DrawDie(Painting& painting, const Placement& place, int spots);
// A cup 40 units high, standing on the origin.
void DrawTrophy(Painting& painting, const Placement& place);
void DrawSparkle(Painting& painting, Vec at, double radius);

}  // namespace tarrowyn::assets::dialogs
