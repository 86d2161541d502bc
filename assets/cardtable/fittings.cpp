/*
 * Paints the furniture that the card tables share and puts together their button labels.
 * DealersTable lays the cloth first and then sets the chip rack, discard tray, shoe and betting
 * placard on it; each game adds its own placards, crests and spots to the canvas it returns.
 */
#include "assets/cardtable/fittings.h"

#include "assets/kit/text.h"
#include "assets/table/console.h"
#include "assets/table/furniture.h"
#include "assets/table/shoe.h"

namespace tarrowyn::assets {

Canvas DealersTable(RECT chipRack, Grain feltGrain) {
    Canvas table = CardTable(feltGrain);
    DrawChipRack(table, chipRack);
    DrawDiscardTray(table);
    DrawShoe(table);
    DrawPlacard(table, {414, 13, 524, 60}, "TO  BET",
                {"Left-click your chips", "Right-click your spot"});
    return table;
}

void DrawPlacard(Canvas& table, RECT area, std::string_view heading,
                 const std::vector<std::string_view>& lines) {
    constexpr int kHeadingHeight = 14;
    constexpr int kLineHeight = 11;

    const Shape frame = RoundRect(area, 3);
    CastShadow(table, frame);
    table.FillOutlined(frame, kGold, kBlack);
    table.Bevel(frame, kCream, kOrange);
    const RECT card = area.Inset(4);
    table.FillOutlined(card, kCream, kDarkWood);

    RECT row{card.left, card.top, card.right, card.top + kHeadingHeight};
    table.Fill(row, kDarkWood);
    table.Fill(TextIn(heading, kSerifBold8, row), kGold);
    // With a top at row 13 the inner card starts at 17, the heading ends at 31, and the lines
    // start at 33, 44 and 55. The third ends at row 66, just inside a card that ends at 68.
    // Nothing here checks the fit, so the caller must make the area high enough.
    row = {card.left, row.bottom + 2, card.right, row.bottom + 2 + kLineHeight};
    for (const std::string_view line : lines) {
        table.Fill(TextIn(line, kSans8, row), kBlack);
        row = row.MovedBy({0, kLineHeight});
    }
}

std::string SeatNumber(int seat) {
    return std::to_string(seat + 1);
}

void DrawCrest(Canvas& table, Vec centre, Pixel wreath) {
    constexpr double kWreathRadius = 36;
    const Path leaf("M 0 0 Q 4.5 -5 0 -12 Q -4.5 -5 0 0 Z");
    Path leaves;
    // Nine stalks from 104 to 248 degrees, with two leaves each, make one side of the wreath. The
    // mirror image below supplies the other.
    for (int degrees = 104; degrees < 250; degrees += 18) {
        const Vec stalk = centre + Polar(kWreathRadius, degrees);
        for (const int splay : {-32, 40})
            leaves += leaf.Rotated(degrees + 180 + splay).Moved(stalk);
    }
    const Path stem = Arc(centre, {kWreathRadius, kWreathRadius}, 80, 250);
    table.Fill(Stroke(stem + stem.Mirrored(centre.x)) | leaves | leaves.Mirrored(centre.x), wreath);

    const Shape medal = Circle(centre, 25);
    table.Fill(medal, kFeltShade);
    table.Fill(Border(medal), kGold);
    const Shape monogram = Lettering("T", {kSerifFace, 26}, centre + Vec{0, 1});
    CastShadow(table, monogram.Grown(1));
    table.FillOutlined(monogram, kGold, kDarkWood);
    table.Bevel(monogram, kCream, kOrange);
}

std::vector<Canvas> CardTableButtons(std::span<const Button> buttons,
                                     const std::vector<std::string_view>& ownLabels) {
    // The shared labels come first, so a game's own labels start at the seventh place and its
    // buttons must be listed in that order.
    std::vector<std::string_view> labels{"Menu", "Options", "Help", "Done", "Clear", "Change"};
    labels.insert(labels.end(), ownLabels.begin(), ownLabels.end());
    return ButtonSheet(buttons, labels);
}

}  // namespace tarrowyn::assets
