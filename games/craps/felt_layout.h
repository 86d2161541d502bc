// Where things lie on the felt: the printed boxes, the piles of chips in them, and the puck.
#pragma once

#include <algorithm>
#include <array>

#include "common/framework/player_record.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {

// The box that is printed for a region. It lies within the region's ScreenBox, trimmed where that
// runs under a neighbour or out of line with its column.
constexpr RECT PrintedBox(int region) {
    constexpr int kLayHalfWidth = 18;
    RECT box = ScreenBox(region);
    if (region == kCome) box.top = ScreenBox(NumberRegion(4, NumberBet::Buy)).bottom + 1;
    if (region == kAnyCrapsOr12) box.top = PrintedBox(kCome).top;
    if (!IsNumberRegion(region)) return box;

    const RECT wide = ScreenBox(NumberRegion(NumberOf(region), NumberBet::DontCome));
    const RECT narrow = ScreenBox(NumberRegion(NumberOf(region), NumberBet::DontComeOdds));
    if (BetOf(region) == NumberBet::Lay) {
        const int middle = (wide.left + narrow.right) / 2;
        return {middle - kLayHalfWidth, box.top, middle + kLayHalfWidth, box.bottom};
    }
    box.left = std::max(box.left, wide.left);
    return box;
}

// The puck lies on the point's Don't Come box, or on the Don't Come bar while there is no point.
// Neither can hold a bet at that time.
constexpr Point PuckSpot(int point) {
    constexpr Point kOff{488, 68};
    constexpr Point kOnFirstColumn{224, 64};
    constexpr int kColumnPitch = 45;
    return point == kNoPoint ? kOff : kOnFirstColumn + Point{ColumnOf(point) * kColumnPitch, 0};
}

inline constexpr Size kPileChipSize{15, 11};
inline constexpr int kPileSpacing = kPileChipSize.width + 1;

// The part of a box in which its piles stand: off the lines where there is room, and off the puck.
constexpr RECT PileGround(int region) {
    constexpr int kMargin = 2;
    RECT box = PrintedBox(region);
    if (box.Width() > 2 * (kPileSpacing + kMargin)) box = box.Inset(kMargin);
    if (IsNumberBet(region, NumberBet::Lay)) box.bottom = PuckSpot(NumberOf(region)).y + 1;
    return box;
}

// How far from its end of a long box the pile of an outer or an inner seat stands. The two lines
// and their odds are too shallow for tall piles, so there the odds stand beside the flat bet.
constexpr int PileIndent(int region, bool innerSeat) {
    const bool odds = region == kPassOdds || region == kDontPassOdds;
    const int placesPerSeat = odds || region == kPass || region == kDontPass ? 2 : 1;
    return ((innerSeat ? placesPerSeat : 0) + (odds ? 1 : 0)) * kPileSpacing;
}

// Where the bottom chip of a seat's pile lies. A pile is always inside its own box, so that a click
// on it finds its bet, and near an edge, to leave the lettering clear. Seat 0 is at the front and
// on the right, like its rack.
constexpr Point PileSpot(int who, int region) {
    constexpr int kLongBox = 100;
    const RECT box = PileGround(region);
    const int right = box.right - kPileChipSize.width;
    const int front = box.bottom - kPileChipSize.height;
    const bool firstPair = who < kSeats / 2;

    if (box.Width() > kLongBox) {
        const int indent = PileIndent(region, who != 0 && who != kSeats - 1);
        return {firstPair ? right - indent : box.left + indent, front};
    }
    const int column = who % 2 == 0 ? right : box.left;
    if (box.Height() > box.Width()) {
        const int step = std::min((front - box.top) / (kSeats - 1), kPileSpacing);
        return {column, front - who * step};
    }
    return {column, firstPair ? front : std::max(box.top, front - kPileSpacing)};
}

}  // namespace tarrowyn::craps
