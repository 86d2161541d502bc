#include <string>

#include "assets/cards/marks.h"
#include "assets/cardtable/card_games.h"
#include "assets/cardtable/fittings.h"
#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/kit/text.h"
#include "assets/table/console.h"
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

// Each seat has a suit of its own, woven into the cloth.
void DrawSpot(Canvas& table, const BETREGION& region) {
    DrawBettingSpot(table, RoundRect(region.area, 18));
    const Vec middle = Middle(region.area);
    const auto suit = static_cast<Suit>(region.owner + 1);
    table.Fill(PipOutline(suit).Scaled(1.4).Moved(middle + Vec{0, 8}), kFelt);
    const std::string seat = "SEAT " + SeatNumber(region.owner);
    const Point label = (middle - Vec{0, 22}).Rounded();
    table.Fill(Text(seat, {kSerifBold9.name, 0, 1}, label, Align::Centre), kGold);
}

// Below the cards, where it can be read while it matters.
void DrawRulesBand(Canvas& table) {
    const double radius = RadiusAt(347);
    const Shape band = Stroke(Arc(kTableCentre, {radius, radius}, 78, 102), 23);
    table.Fill(band, kFeltShade);
    table.Fill(Border(band), kGold);
    static_assert(kInsuranceReturn == 2);
    const std::string rules = "Dealer stands on all " + std::to_string(kDealerStandsOn) +
                              "s   \xB7   Insurance pays even money";
    table.Fill(CurvedText(rules, {kSerifItalic11.name, 0, 1}, kTableCentre, radius - 1), kCream);
}

void DrawTitles(Canvas& table) {
    // The dealer's cards cover the medal; the wreath that shows beside them is only woven in.
    DrawCrest(table, {320, 90}, kFeltShade);
    PrintOnFelt(table, CurvedText("CASINO  TARROWYN", {kSerifBold11.name, 0, 5}, kTableCentre,
                                  RadiusAt(151)));
    // Woven in too: the middle hands lie on it, and gilt would vie with their banners.
    table.Fill(ArcLettering("BLACKJACK", {kSerifFace, 32, 5}, kTableCentre, RadiusAt(280)),
               kFeltShade);
    DrawFlourish(table, {320, 315}, 70);
}

Canvas BlackjackTable() {
    // A finer grain would not fit the picture's buffer.
    Canvas table = DealersTable({242, 2, 397, 40}, Grain::Bands);
    DrawPlacard(table, {90, 13, 228, 72}, "HOUSE  RULES",
                {"Double on any two cards", "Split any pair, once", "Dealer's blackjack wins"});
    for (const BETREGION& region : BettingRegion) DrawSpot(table, region);
    DrawTitles(table);
    DrawRulesBand(table);
    return table;
}

}  // namespace

void MakeBlackjack(Output& output) {
    SavePcx(output, kFiles.tablePicture, BlackjackTable());
    SaveSheet(
        output, kFiles.buttonSheet,
        CardTableButtons(bjButtons, {"Yes", "No", "Hit", "Stand", "Double", "Split", "Continue"}));
    MakeOptionsPicture(output, kOptionsScreen);
    SaveHelp(output, GameId::Blackjack);
    output.Require(kFiles);
}

}  // namespace tarrowyn::assets
