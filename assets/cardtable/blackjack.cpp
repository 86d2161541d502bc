#include <string>

#include "assets/cards/marks.h"
#include "assets/cardtable/card_games.h"
#include "assets/cardtable/fittings.h"
#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/kit/text.h"
#include "assets/table/furniture.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/options.h"

namespace tarrowyn::assets {
namespace {

using namespace blackjack;

// The circle about kTableCentre that crosses the middle of the screen at `row`.
double RadiusAt(double row) {
    return row - kTableCentre.y;
}

Shape Inscription(std::string_view text, Typeface font, int tracking, int row) {
    font.tracking = tracking;
    return CurvedText(text, font, kTableCentre, RadiusAt(row));
}

// Each seat has a suit of its own, woven into the cloth.
void DrawSpot(Canvas& table, const BETREGION& region) {
    DrawBettingSpot(table, RoundRect(region.area, 24));
    const Vec middle = Middle(region.area);
    const auto suit = static_cast<Suit>(region.owner + 1);
    table.Fill(PipOutline(suit).Scaled(1.4).Moved(middle + Vec{0, 8}), kFelt);
    const Point label = (middle - Vec{0, 22}).Rounded();
    table.Fill(Text("BET", {kSerifBold9.name, 0, 2}, label, Align::Centre), kGold);
}

void DrawInsuranceBand(Canvas& table) {
    constexpr int kRow = 346;
    const double radius = RadiusAt(kRow);
    const Shape band = Stroke(Arc(kTableCentre, {radius, radius}, 79.5, 100.5), 23);
    table.Fill(band, kFeltShade);
    table.Fill(Border(band), kGold);
    static_assert(kInsuranceReturn == 2);
    table.Fill(Inscription("INSURANCE PAYS EVEN MONEY", kSerifBold11, 3, kRow), kCream);
}

void DrawTitle(Canvas& table) {
    constexpr int kRow = 272;
    DrawGiltLettering(table,
                      ArcLettering("BLACKJACK", {kSerifFace, 32, 5}, kTableCentre, RadiusAt(kRow)));
    const std::string rule = "Dealer must draw to " + std::to_string(kDealerStandsOn - 1) +
                             " and stand on all " + std::to_string(kDealerStandsOn) + "s";
    table.Fill(Inscription(rule, kSerifItalic11, 1, kRow + 39), kCream);
}

Canvas BlackjackTable() {
    Canvas table = DealersTable({242, 2, 397, 40});
    DrawPlacard(table, {90, 18, 228, 78}, "HOUSE  RULES",
                {"Double on any two cards", "Split any pair, once", "Dealer's blackjack wins"});
    for (const BETREGION& region : BettingRegion) DrawSpot(table, region);
    DrawCrest(table, {320, 88});
    PrintOnFelt(table, CurvedText("CASINO  TARROWYN", {kSerifBold14.name, 0, 3}, kTableCentre,
                                  RadiusAt(146)));
    DrawTitle(table);
    DrawInsuranceBand(table);
    return table;
}

}  // namespace

void MakeBlackjack(Output& output) {
    SavePcx(output, kFiles.tablePicture, BlackjackTable());
    SaveSheet(
        output, kFiles.buttonSheet,
        CardTableButtons(bjButtons, {"Yes", "No", "Hit", "Stand", "Double", "Split", "Continue"}));
    MakeOptionsPicture(output, kOptionsScreen);
    SaveHelp(output, "bj");
    output.Require(kFiles);
}

}  // namespace tarrowyn::assets
