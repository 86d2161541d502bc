// Where things lie on the felt: the printed boxes, the piles of chips in them, and the puck.
#pragma once

#include <algorithm>
#include <array>

#include "common/framework/player_record.h"
#include "common/framework/table_layout.h"
#include "games/craps/bet_rules.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {

// The printed layout: every box, and both spots of the puck.
inline constexpr RECT kLayoutArea{40, 29, 600, 343};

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
// Chips side by side this far apart hide only each other's rims, and so show their values.
inline constexpr int kReadableStep = kPileChipSize.width - 2;

constexpr int PileHeight(int chips) {
    return kPileChipSize.height + (chips - 1) * kChipThickness;
}

inline constexpr int kLongBox = 100;

// The part of a box in which its piles stand: off the lines where there is room, off the rounded
// corners of the long boxes and the lay tabs, and off the puck.
constexpr RECT PileGround(int region) {
    constexpr int kMargin = 2;
    constexpr int kCornerClearance = 4;
    RECT box = PrintedBox(region);
    if (box.Width() > 2 * (kPileSpacing + kMargin)) {
        // A shallow box keeps its margin only where that costs no chip of a column.
        int tallest = 1;
        while (tallest < kMaxPileImages && PileHeight(tallest + 1) <= box.Height()) ++tallest;
        const int ends = box.Width() > kLongBox ? kCornerClearance : kMargin;
        const int vertical = std::clamp((box.Height() - PileHeight(tallest)) / 2, 0, kMargin);
        box = {box.left + ends, box.top + vertical, box.right - ends, box.bottom - vertical};
    } else if (box.Width() >= 2 * kPileSpacing) {
        box = {box.left + 1, box.top, box.right - 1, box.bottom};
    }
    if (IsNumberBet(region, NumberBet::Lay)) {
        box.top += kCornerClearance;
        box.bottom = PuckSpot(NumberOf(region)).y + 1;
    }
    return box;
}

// A long box gives each seat a lane of its own, filled from the ends inwards, so that small piles
// leave the lettering clear; seat 0 is at the front and on the right, like its rack. A small box is
// shared: by two columns when it is wide enough, each with a pile at the front and one behind; or
// else by all four piles, one behind the other.
struct PileLane {
    RECT area;
    bool fromRight = false;
    // How many piles stand in front of this one.
    int row = 0;
    int rows = 1;
};

constexpr PileLane LaneOf(int who, int region) {
    const RECT ground = PileGround(region);
    const bool firstPair = who < kSeats / 2;
    if (ground.Width() > kLongBox) {
        const int width = ground.Width() / kSeats;
        const int fromEnd = who == 0 || who == kSeats - 1 ? 0 : width;
        const int left = firstPair ? ground.right - fromEnd - width : ground.left + fromEnd;
        return {{left, ground.top, left + width, ground.bottom}, firstPair};
    }
    if (ground.Height() > ground.Width()) return {ground, who % 2 == 0, who, kSeats};
    if (ground.Width() < 2 * kPileChipSize.width) return {ground, who % 2 == 0, who / 2, 2};
    const int half = ground.Width() / 2;
    const int left = who % 2 == 0 ? ground.right - half : ground.left;
    return {{left, ground.top, left + half, ground.bottom}, who % 2 == 0, who / 2, 2};
}

// How a pile stands in its lane: in columns of so many chips, so far apart.
struct PileShape {
    int perColumn = 1;
    int step = 0;
};

// As few chips to a column as leaves every column's top chip readable, or else as many as fit.
constexpr PileShape ShapeIn(RECT lane, int chips) {
    const int most = 1 + std::max(lane.Height() - kPileChipSize.height, 0) / kChipThickness;
    const auto stepFor = [&](int perColumn) {
        const int columns = (chips + perColumn - 1) / perColumn;
        return columns == 1
                   ? 0
                   : std::min(kPileSpacing, (lane.Width() - kPileChipSize.width) / (columns - 1));
    };
    for (int perColumn = 1; perColumn < std::min(chips, most); ++perColumn) {
        if (stepFor(perColumn) >= kReadableStep) return {perColumn, stepFor(perColumn)};
    }
    const int perColumn = std::max(std::min(chips, most), 1);
    return {perColumn, std::max(stepFor(perColumn), 0)};
}

// Where chip `chip` of a seat's pile of `chips` lies, wholly inside the region's box. A pile that
// its share of a small box cannot hold readably spreads over the whole box.
constexpr Point ChipSpot(int who, int region, int chip, int chips) {
    PileLane lane = LaneOf(who, region);
    const PileShape inLane = ShapeIn(lane.area, chips);
    if (lane.rows > 1 && inLane.perColumn < chips && inLane.step < kReadableStep) {
        const RECT ground = PileGround(region);
        lane.area.left = ground.left;
        lane.area.right = ground.right;
    }
    const PileShape shape = ShapeIn(lane.area, chips);
    const int height = PileHeight(std::min(chips, shape.perColumn));
    const int room = std::max(lane.area.Height() - height, 0);
    const int raise =
        lane.rows == 1 ? 0 : lane.row * std::min(kPileSpacing, room / (lane.rows - 1));
    const int column = chip / shape.perColumn;
    const int across = column * shape.step;
    const int x =
        lane.fromRight ? lane.area.right - kPileChipSize.width - across : lane.area.left + across;
    const int y =
        lane.area.bottom - kPileChipSize.height - raise - (chip % shape.perColumn) * kChipThickness;
    return {x, y};
}

// The smallest rectangle that holds a seat's pile of so many chips.
constexpr RECT PileArea(int who, int region, int chips) {
    RECT area{};
    for (int chip = 0; chip < chips; ++chip) {
        const RECT image = RectAt(ChipSpot(who, region, chip, chips), kPileChipSize);
        area = chip == 0
                   ? image
                   : RECT{std::min(area.left, image.left), std::min(area.top, image.top),
                          std::max(area.right, image.right), std::max(area.bottom, image.bottom)};
    }
    return area;
}

}  // namespace tarrowyn::craps
