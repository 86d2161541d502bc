// The craps table around its layout: the tub, the rail with the players' racks, and the crew's
// things.

#include <string>

#include "assets/craps/art.h"
#include "assets/kit/text.h"
#include "assets/table/console.h"
#include "assets/table/furniture.h"
#include "common/framework/table_layout.h"

namespace tarrowyn::assets {
namespace {

using namespace craps;

// The opening in the wooden top. The far wall and the end walls can be seen inside it.
constexpr RECT kTub{8, 7, 632, 347};
constexpr RECT kCloth{16, 21, 624, 347};

// The walls are lined with rubber pyramids, to make the dice bounce at random.
Paint Pyramids() {
    return Tiled(Stamp({"fffFffff", "ffFFkfff", "fFFFkkff", "fkkkkkff", "ffkkkfff", "fffkffff"}),
                 {0, 3});
}

void DrawTub(Canvas& table) {
    const Shape tub = RoundRect(kTub, 38);
    const Shape cloth = Shape(RoundRect(kCloth, 34)) & tub;
    table.Fill(tub.Grown(3), kDarkWood);
    table.Fill(tub.Grown(2), kGold);
    table.FillOutlined(tub, Pyramids(), kBlack);
    table.FillOutlined(cloth, Felt({320, 180}, {350, 205}), kBlack);
    table.Fill(cloth.LitEdge(3), kFeltShade);
}

void DrawGroove(Canvas& table, RECT area) {
    const Shape groove = RoundRect(area, 5);
    table.Fill(groove.Moved({0, 1}), kWood);
    table.Fill(groove, LinearRamp({0, area.top}, {0, area.bottom}, {kBlack, kBlack, kDarkWood},
                                  Grain::Lines));
}

// A brass-bound tray of four grooves, with the seat's number on its front.
void DrawRack(Canvas& table, int who) {
    const RECT first = StackArea(who, 0);
    const RECT last = StackArea(who, kRackStacks - 1);
    const RECT tray{first.left - 1, first.top - 4, last.right + 1, last.bottom + 5};
    table.Fill(RoundRect(tray, 5), kDarkWood);
    table.Fill(Border(RoundRect(tray, 5)), kGold);
    for (int stack = 0; stack < kRackStacks; ++stack) DrawGroove(table, StackArea(who, stack));

    const RECT tag = RectAt({tray.Centre().x - 20, last.bottom + 2}, {40, 9});
    table.FillOutlined(RoundRect(tag, 2), kGold, kBlack);
    table.Fill(TextIn("SEAT " + std::to_string(who + 1), kSans6, tag), kBlack);
}

void DrawNamePlate(Canvas& table) {
    constexpr RECT kPlate{531, 360, 625, 397};
    const Shape plate = RoundRect(kPlate, 4);
    CastShadow(table, plate, {2, 2});
    table.FillOutlined(plate, kGold, kBlack);
    table.Bevel(plate, kCream, kOrange);
    table.Fill(Border(RoundRect(kPlate.Inset(3), 2)), kWood);
    table.Fill(TextIn("CRAPS", kSerifBold14, kPlate), kDarkWood);
}

// Clear of the close-up, which would cut it in half at every roll.
void PrintHouseName(Canvas& table) {
    constexpr int kMiddle = kCloseUpArea.right + 46;
    PrintOnFelt(table, Text("CASINO", {kSerifBold8.name, 0, 3}, {kMiddle, 41}, Align::Centre));
    PrintOnFelt(table, Text("Tarrowyn", {kSerifItalic11.name, 0, 1}, {kMiddle, 55}, Align::Centre));
    DrawFlourish(table, {kMiddle, 77}, 38);
}

// The stickman's spare dice, in the corner that the close-up covers.
void DrawDiceBowl(Canvas& table) {
    constexpr RECT kBowl{36, 28, 112, 82};
    const Shape bowl = Ellipse(kBowl);
    const Shape hollow = Ellipse(kBowl.Inset(5));
    CastShadow(table, bowl, {3, 3});
    table.FillOutlined(bowl, kWood, kBlack);
    table.Bevel(bowl, kOrange, kDarkWood);
    table.FillOutlined(hollow, kDarkWood, kGold);
    table.Fill(hollow.LitEdge(3), kBlack);
    table.Draw(SpareDie(5, -20), {47, 39});
    table.Draw(SpareDie(3, 35), {70, 33});
    table.Draw(SpareDie(4, 10), {63, 48});
}

// The stickman's cane.
void DrawStick(Canvas& table) {
    const Path cane("M 612 128 L 603 300 Q 602 326 578 326 L 566 326");
    const Shape stick = Stroke(cane, 3.4);
    CastShadow(table, stick, {3, 3});
    table.FillOutlined(stick, kOrange, kDarkWood);
    table.Fill(Stroke(cane.Moved({-0.7, -0.5}), 1), kCream);
    table.FillOutlined(Stroke(Line({612, 128}, {610, 166}), 4.4), kDarkWood, kBlack);
}

}  // namespace

Canvas CrapsTable() {
    Canvas table(kTableScreen);
    table.Fill(table.Area(), Wood());
    DrawTub(table);
    DrawDiceBowl(table);
    PrintHouseName(table);
    PrintLayout(table);
    DrawChipRack(table, {536, 36, 607, 104});
    DrawStick(table);

    for (int who = 0; who < kSeats; ++who) DrawRack(table, who);
    DrawNamePlate(table);

    DrawConsole(table);
    return table;
}

}  // namespace tarrowyn::assets
