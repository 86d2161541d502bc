#include "assets/poker/poker_table.h"

#include <string>

#include "assets/cards/marks.h"
#include "assets/kit/text.h"
#include "assets/table/furniture.h"
#include "common/display/cards.h"
#include "games/poker/layout.h"

namespace tarrowyn::assets {
namespace {

constexpr int kMiddle = kTableScreen.width / 2;
constexpr int kLineHeight = 12;

// The far side of the table is rounded, with the floor showing beyond it.
void DrawFarRail(Canvas& table) {
    constexpr double kRailWidth = 24;
    const Path left("M -24 128 C -10 44 36 3 150 3 L 320 3");
    const Path floor = Path(left).LineTo({320, -9}).LineTo({-24, -9}).Close();
    const Path rail = left + left.Mirrored(kMiddle);
    table.Fill(floor + floor.Mirrored(kMiddle), kBlack);
    table.Fill(Stroke(rail, kRailWidth + 14), kFeltShade);
    table.Fill(Stroke(rail, kRailWidth + 3), kGold);
    table.Fill(floor + floor.Mirrored(kMiddle), kBlack);
    DrawRail(table, rail, kRailWidth);
}

// Shaded cloth. Only its top and bottom are edged in gold: upright lines cost the picture dear.
void DrawPanel(Canvas& table, RECT area) {
    constexpr int kBracket = 12;
    const Shape panel = RoundRect(area, 6);
    table.Fill(panel, kFeltShade);
    const RECT waist{area.left, area.top + kBracket, area.right, area.bottom - kBracket};
    table.Fill(Border(panel) - waist, kGold);
}

void DrawTitle(Canvas& table, std::string_view title) {
    table.Fill(Text("CASINO TARROWYN", {kSerifBold8.name, 0, 2}, {kMiddle, 31}, Align::Centre),
               kCream);
    const Shape letters = Text(title, {kSerifFace, 28}, {kMiddle, 49}, Align::Centre);
    table.Fill(letters.Moved({0, 2}), kBlack);
    table.Fill(letters, Brass(letters.Trimmed().Bounds().top, letters.Trimmed().Bounds().bottom));
}

void DrawLittleCard(Canvas& table, RECT area, Face face, int slot) {
    const Shape card = RoundRect(area, 2.5);
    CastShadow(table, card, {0, 2});
    table.Fill(card, kCream);
    if (face == Face::Down) {
        table.Fill(area.Inset(2), kFeltShade);
        table.Fill(Star(Middle(area), 4, 7, 2.6), kGold);
        return;
    }
    // Without a rank, so that nobody takes it for a card in play.
    const auto suit = static_cast<Suit>(1 + slot % kSuits);
    table.Fill(PipOutline(suit).Scaled(0.7).Moved(Middle(area)), InkOf(suit));
}

// A row of little cards that lie as a hand of this game does.
void DrawDeal(Canvas& table, const poker::Variant& variant, std::string_view motto) {
    constexpr Size kCard{20, 26};
    constexpr int kPitch = 24;
    constexpr int kTop = 83;
    const int left = kMiddle - (variant.finalCards * kPitch - (kPitch - kCard.width)) / 2;
    for (int slot = 0; slot < variant.finalCards; ++slot) {
        DrawLittleCard(table, RectAt({left + slot * kPitch, kTop}, kCard),
                       variant.visibilityFactor[slot], slot);
    }
    table.Fill(Text(motto, {kSansBold8.name, 0, 1}, {kMiddle, 120}, Align::Centre), kCream);
}

// It balances the deck, which lies on the other side.
void DrawRanking(Canvas& table) {
    constexpr std::array<std::string_view, 9> kHands{
        "Royal flush", "Straight flush",  "Four of a kind", "Full house", "Flush",
        "Straight",    "Three of a kind", "Two pair",       "One pair"};
    constexpr RECT kPanel{70, 44, 162, 164};
    DrawPanel(table, kPanel);
    int row = kPanel.top + 8;
    for (const std::string_view hand : kHands) {
        table.Fill(Text(hand, kSans8, {kPanel.Centre().x, row}, Align::Centre), kCream);
        row += kLineHeight;
    }
}

void DrawPot(Canvas& table) {
    const RECT pot = poker::kPotArea;
    const Shape well = RoundRect(pot, pot.Height() / 2.0);
    table.Fill(well, kFeltShade);
    table.Fill(Border(well, 3), Brass(pot.top, pot.bottom));
    table.Fill(Lettering("POT", {kSerifFace, 32, 4}, Middle(pot)), kFelt);
}

// Below the deck, where no chip can cover it.
void DrawBettingHint(Canvas& table) {
    Point place = poker::DealingDeck + Point{kCardSize.width / 2 + 3, kCardSize.height + 11};
    for (const char* line :
         {"After Bet or Raise,", "left-click your chips and", "right-click the pot"}) {
        table.Fill(Text(line, kSans8, place, Align::Centre), kCream);
        place.y += kLineHeight;
    }
}

// The dealer calls the seats by number.
void DrawSeat(Canvas& table, int who) {
    const RECT place = poker::CardRegion[who].Inset(-2);
    DrawPanel(table, place);
    const auto suit = static_cast<Suit>(kSuits - who);
    // Small enough to vanish under the first two cards.
    table.Fill(PipOutline(suit).Scaled(1.2).Moved(Middle(place)), kFelt);

    const bool onTheRight = place.left > kMiddle;
    const Point corner{onTheRight ? place.right - 4 : place.left + 4, place.top - 12};
    table.Fill(Text("PLAYER " + std::to_string(who + 1), kSansBold8, corner,
                    onTheRight ? Align::Right : Align::Left),
               kGold);
}

}  // namespace

Canvas PokerTable(const poker::Variant& variant, std::string_view title, std::string_view motto) {
    Canvas table = CardTable(Grain::Bands);
    DrawFarRail(table);
    DrawTitle(table, title);
    DrawDeal(table, variant, motto);
    DrawRanking(table);
    DrawPot(table);
    DrawBettingHint(table);
    for (int who = 0; who < kSeats; ++who) DrawSeat(table, who);
    CastShadow(table, RoundRect(RectAt(poker::DealingDeck, kCardSize), 5), {7, 4});
    return table;
}

}  // namespace tarrowyn::assets
