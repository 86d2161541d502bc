/*
 * Paints the cloth, wood, brass and fittings that the tables share, and puts them together as the
 * card table. Felt, Wood and Brass return paints, which choose a colour for each point when a
 * shape is filled. The other functions draw straight onto the canvas, in layers from the bottom
 * up, so their order matters. Shadows work by recolouring the felt and wood already there, and
 * must therefore come before the thing that casts them.
 */
#include "assets/table/furniture.h"

#include <array>

#include "assets/table/chips.h"
#include "assets/table/console.h"

namespace tarrowyn::assets {
namespace {

// Distances from kTableCentre.
constexpr double kFeltRadius = 1136;
constexpr double kLedgeRadius = 1181;
constexpr double kRailWidth = 26;

// Rows of wood and trim along the top; three rows of shaded felt follow.
constexpr int kDealersEdge = 9;

constexpr int kRackRim = 4;
constexpr int kRackRowWidth = 21;

// The arc runs 18 degrees to either side of straight down. At the felt's radius of 1136 that is
// 351 pixels each way, past the 320 to the side of the screen, so its ends do not show.
Path TableArc(double radius) {
    return Arc(kTableCentre, {radius, radius}, 72, 108);
}

// A stroke along the middle radius, as wide as the band: 1136 to 1181 becomes an arc at 1158.5, 45
// wide.
Shape TableBand(double innerRadius, double outerRadius) {
    return Stroke(TableArc((innerRadius + outerRadius) / 2), outerRadius - innerRadius);
}

void DrawLedge(Canvas& table) {
    table.Fill(TableBand(kFeltRadius - 5, kFeltRadius), kFeltShade);
    table.Fill(TableBand(kFeltRadius, kLedgeRadius), kWood);
    // The planks are bent to the table, and so is their grain.
    const auto grain = [](Point p) {
        // Whole distances from the centre number the rings of the wood. Every fifth ring may carry
        // streaks, and since the ring is also a coordinate of the noise, each has its own pattern.
        // Dividing x by 46 draws the streaks out along the ring.
        const double radius = (Vec(p) - kTableCentre).Length();
        const bool inStreak = static_cast<int>(radius) % 5 == 0;
        return inStreak && Noise({p.x / 46.0, static_cast<int>(radius)}) > 0.56 ? kDarkWood
                                                                                : kClear;
    };
    table.Fill(TableBand(kFeltRadius + 6, kLedgeRadius), grain);
    table.Fill(TableBand(kFeltRadius, kFeltRadius + 4), kDarkWood);
    table.Fill(TableBand(kFeltRadius + 1, kFeltRadius + 3), kGold);
}

// Each fill covers part of the one before. What remains is grained wood in rows 0 to 5, a gold
// line in row 7 between dark rows 6 and 8, and shade in rows 9 to 11.
void DrawDealersEdge(Canvas& table) {
    const int width = table.Width();
    table.Fill(RECT{0, 0, width, kDealersEdge + 3}, kFeltShade);
    table.Fill(RECT{0, 0, width, kDealersEdge}, kDarkWood);
    table.Fill(RECT{0, 0, width, kDealersEdge - 3}, Wood());
    table.Fill(RECT{0, kDealersEdge - 2, width, kDealersEdge - 1}, kGold);
}

// A roll of chips that lies in a groove of the rack, with its far end at the top.
void DrawRoll(Canvas& table, RECT groove, int chip, int gap) {
    // The gap is left empty at the top of the groove, so a larger one means a shorter roll.
    const ChipColors colors = ColorsOfChip(chip);
    const RECT roll{groove.left + 1, groove.top + gap, groove.right - 1, groove.bottom};
    // White would flash when a card nearby is marked.
    const Pixel body = colors.body == kWhite ? kCream : colors.body;
    const Pixel spot = colors.spot == kWhite ? kCream : colors.spot;
    table.Fill(RoundRect(roll, 2), [&](Point p) -> Pixel {
        // Counted from the bottom, each chip takes three rows: a seam and two of colour. Rows 4
        // and 5 both give 1 when divided by 3, so a chip's spot stands at the same place in both,
        // while the next chip's may be elsewhere.
        const int row = roll.bottom - p.y;
        if (row % 3 == 0) return colors.seam;
        const int spotLeft = roll.left + 2 + static_cast<int>(Noise({roll.left, row / 3}) * 12);
        return p.x >= spotLeft && p.x < spotLeft + 3 ? spot : body;
    });
}

}  // namespace

Paint Felt(Vec centre, Vec radii, Grain grain) {
    constexpr double kFalloff = 0.14;
    // The ramp starts at the edge of the ellipse and ends 14% beyond it: with a radius of 335, the
    // shade is full about 382 pixels from the centre. The paint outlives this call, so it holds
    // the distance function by value.
    const auto distance = Around(centre, radii);
    return Ramp(
        {kFelt, kFeltShade}, [distance](Vec p) { return (distance(p) - 1) / kFalloff; }, grain);
}

Paint Wood() {
    return [](Point p) {
        return p.y % 3 == 0 && Noise({p.x / 52.0, p.y}) > 0.6 ? kDarkWood : kWood;
    };
}

Paint Brass(int top, int bottom) {
    // Gold fills three of the five stops, which keeps the highlight and the shade near the two
    // ends.
    return LinearRamp({0, top}, {0, bottom}, {kCream, kGold, kGold, kGold, kOrange}, Grain::Bands);
}

void CastShadow(Canvas& table, const Shape& thing, Point offset) {
    // Felt and wood are each replaced by their darker tone and other colours stay as they are, so
    // overlapping shadows do not deepen.
    table.Recolor(thing.Moved(offset), {{kFelt, kFeltShade}, {kWood, kDarkWood}});
}

void PrintOnFelt(Canvas& table, const Shape& print, Pixel color) {
    CastShadow(table, print, {1, 1});
    table.Fill(print, color);
}

void DrawBettingSpot(Canvas& table, const Path& outline) {
    const Shape spot = outline;
    table.Fill(spot, kFeltShade);
    // A faint line of lit felt inside the gold one.
    table.Fill(Border(spot.Shrunk(4)), kFelt);
    PrintOnFelt(table, Border(spot, 2));
}

void DrawFlourish(Canvas& table, Vec centre, double reach) {
    const Path curl = Path("M 7 0 C 14 -7 22 -6 22 -1 C 22 3 16 3 16 0").Moved({0, 0.5});
    const Path tail = Path("M 7 0 C 14 7 24 5 30 2").LineTo({reach, 2}).Moved({0, 0.5});
    // Drawn for the right side and mirrored. The curls begin 7 pixels from the centre and the gem
    // reaches 5, which leaves a gap between them. The tail passes x = 30 before it runs to the
    // reach, so a smaller reach would fold it back.
    const Path half = (curl + tail).Moved(centre);
    const Path gem = Path("M 0 -6 L 5 0 L 0 6 L -5 0 Z").Moved(centre + Vec{0, 0.5});
    PrintOnFelt(table, Stroke(half + half.Mirrored(centre.x)) | gem);
}

void DrawRail(Canvas& table, const Path& centreLine, double width) {
    // Each layer is narrower and nearer the light than the one before, which rounds the rail.
    const auto layer = [&](double share, double lift) {
        // The lift is a share of the width, so a rail of any width has the same profile. At 26
        // wide, the layer of 0.48 is some 12 pixels across and lies 3 higher than the first.
        return Stroke(centreLine.Moved(Vec{-0.4, -1} * (lift * width)), share * width);
    };
    CastShadow(table, layer(1, 0));
    table.Fill(layer(1, 0), kBlack);
    table.Fill(layer(0.8, 0.05), kDarkWood);
    table.Fill(layer(0.48, 0.12), Dither(kDarkWood, kWood, 0.5, Grain::Lines));
    table.Fill(layer(0.24, 0.17), kWood);
    // A share of 1 / width is a highlight exactly one pixel wide.
    table.Fill(layer(1 / width, 0.2), kOrange);
}

void DrawChipRack(Canvas& table, RECT area) {
    constexpr std::array kChipsInRack{0, 1, 1, 2, 2, 3, 4};
    // Multiples of 3, the height of a chip in DrawRoll, so that each roll is short by whole chips.
    constexpr std::array kGaps{6, 0, 9, 3, 0, 6, 12};

    const Shape rack = RoundRect(area, 3);
    CastShadow(table, rack);
    table.Fill(rack, kBlack);
    table.Fill(rack.Shrunk(1), kGold);
    table.Bevel(rack.Shrunk(1), kCream, kOrange);
    const RECT bed = area.Inset(kRackRim);
    table.Fill(bed.Inset(-1), kBlack);

    const int rows = bed.Width() / kRackRowWidth;
    // Columns left over are split between the two sides: an area 100 wide has a bed of 92, which
    // holds 4 rows with 8 to spare, so the first starts 4 in.
    const int left = bed.left + bed.Width() % kRackRowWidth / 2;
    for (int row = 0; row < rows; ++row) {
        const RECT groove =
            RectAt({left + row * kRackRowWidth, bed.top}, {kRackRowWidth, bed.Height()});
        table.Fill(RECT{groove.left + 2, groove.top, groove.right - 2, groove.bottom}, kDarkWood);
        // Stretches or thins the seven chips to the number of rows, in order: five rows take
        // entries 0, 1, 2, 4 and 5, which are chips 0, 1, 1, 2 and 3.
        DrawRoll(table, groove, kChipsInRack[row * kChipsInRack.size() / rows],
                 kGaps[row % kGaps.size()]);
    }
}

Canvas CardTable(Grain feltGrain) {
    Canvas table(kTableScreen, kBlack);
    table.Fill(Circle(kTableCentre, kFeltRadius), Felt({320, 190}, {335, 262}, feltGrain));
    DrawLedge(table);
    // The rail's inner edge falls at 1180, one pixel over the ledge, so no black shows between
    // them. The console has to come later, because it covers the rail in the middle of the screen.
    DrawRail(table, TableArc(kLedgeRadius + kRailWidth / 2 - 1), kRailWidth);
    DrawDealersEdge(table);
    DrawConsole(table);
    return table;
}

}  // namespace tarrowyn::assets
