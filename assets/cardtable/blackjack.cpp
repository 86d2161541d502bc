#include <algorithm>
#include <string>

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

Path Inscription(std::string_view text, const LetterStyle& style, double row) {
    return ArcLettering(text, style, kTableCentre, RadiusAt(row));
}

// A patch under all the seat's piles, and on it the ring that takes the bet.
void DrawSpot(Canvas& table, const BETREGION& region) {
    RECT patch = region.area;
    for (const cardtable::PilePlaces& pile : kPiles) {
        patch.left = std::min(patch.left, pile[region.owner].x);
        patch.right = std::max(patch.right, pile[region.owner].x + kChipStackSize.width);
    }
    const Shape cloth = RoundRect(patch.Inset(-4), 26);
    table.Fill(cloth, kFeltShade);

    DrawBettingSpot(table, RoundRect(region.area, 23));
    const Vec middle = Middle(region.area);
    table.Fill(Star(middle + Vec{0, 7}, 4, 15, 4.5), kFelt);
    table.Fill(Text("BET", {kSerifBold9.name, 0, 2}, (middle - Vec{0, 21}).Rounded(), Align::Centre),
               kGold);
}

void DrawInsuranceBand(Canvas& table) {
    constexpr double kRow = 345;
    const double radius = RadiusAt(kRow);
    const Shape band = Stroke(Arc(kTableCentre, {radius, radius}, 77.5, 102.5), 25);
    table.Fill(band, kFeltShade);
    PrintOnFelt(table, Border(band));
    static_assert(kInsuranceReturn == 2);
    table.Fill(Inscription("INSURANCE  PAYS  EVEN  MONEY", {kSerifFace, 11, 4}, kRow), kCream);
}

void DrawTitle(Canvas& table) {
    constexpr int kRow = 268;
    const Shape title = Inscription("BLACKJACK", {kSerifFace, 32, 5}, kRow);
    CastShadow(table, title.Grown(1));
    table.FillOutlined(title, kGold, kDarkWood);
    table.Bevel(title, kCream, kOrange);

    const std::string rule = "Dealer must draw to " + std::to_string(kDealerStandsOn - 1) +
                             " and stand on all " + std::to_string(kDealerStandsOn) + "s";
    PrintOnFelt(table, Inscription(rule, {kSerifItalicFace, 12, 1}, kRow + 41), kCream);
}

Canvas BlackjackTable() {
    Canvas table = DealersTable({242, 6, 397, 40});
    DrawPlacard(table, {96, 18, 226, 78}, "HOUSE RULES",
                {"Double on any two cards", "Split any pair, once", "Dealer's blackjack wins"});
    for (const BETREGION& region : BettingRegion) DrawSpot(table, region);

    const Vec dealer{320, -160};
    PrintOnFelt(table, ArcLettering("CASINO  TARROWYN", {kSerifFace, 13, 4}, dealer, 300));
    DrawFlourish(table, {320, 92}, 48);
    DrawTitle(table);
    DrawInsuranceBand(table);
    return table;
}

}  // namespace

void MakeBlackjack(Output& output) {
    SavePcx(output, kFiles.tablePicture, BlackjackTable());
    SaveSheet(output, kFiles.buttonSheet,
              CardTableButtons(bjButtons,
                               {"Yes", "No", "Hit", "Stand", "Double", "Split", "Continue"}));
    MakeOptionsPicture(output, kOptionsScreen);
    SaveHelp(output, "bj");
    output.Require(kFiles);
}

}  // namespace tarrowyn::assets
