#include "games/baccarat/settlement.h"

#include <algorithm>

#include "common/display/memory_picture.h"
#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/chips.h"
#include "common/framework/rack.h"
#include "common/framework/seats.h"
#include "games/baccarat/layout.h"
#include "games/cardtable/banner.h"
#include "games/cardtable/piles.h"
#include "games/cardtable/table.h"

namespace tarrowyn::baccarat {
namespace {

constexpr std::string_view kCollectingVigorish = "Collecting Vigorish";

// The house has the money at once. The chips lie where they were until the table is cleared for
// the next hand, but they no longer go back to the rack.
void TakeLosingBets(int who, Spot winner) {
    for (const Spot spot : kSpots) {
        if (spot != winner) ClearStackData(who, BetPileOf(spot));
    }
}

bool OwesADollar(const PlayerStuff& seat) {
    return seat.vigorish >= kCentsPerDollar;
}

void CollectFrom(int who) {
    PlayerStuff& seat = player[who];
    const Money dollars = seat.vigorish / kCentsPerDollar;
    if (seat.bank < dollars) {
        // The seat leaves the table with its debt, and so misses the round's own saving. The
        // books follow the bank all the same.
        seat.bank = 0;
        seat.ok = false;
        BookEarnings(who);
        if (IsSeatedPerson(who)) SavePlayerInfo(who);
        return;
    }
    seat.bank -= dollars;
    seat.vigorish -= dollars * kCentsPerDollar;
    TakeChipsFromRack(who, dollars);
    DrawPlayerChips(who);
}

}  // namespace

void GetBCResult(int who, Spot winner) {
    PlayerStuff& seat = player[who];
    if (!seat.ok) return;
    TakeLosingBets(who, winner);
    const Money stake = seat.chips[BetPileOf(winner)].wager;
    if (stake <= 0) return;

    const Payout payout = PayoutFor(winner, stake);
    cardtable::FlashBanner(cardtable::kWinBanner, playerFlashingMessage[who]);
    AddMoney(seat.winnings, payout.returned);
    seat.vigorish += payout.centsOwed;
    cardtable::CreatePayoffStack(who, payout.pictured, PayoffPileOf(winner));
    // Only the Banker takes a commission, and so only its win shows what is owed.
    if (winner == Spot::Banker) DisplayVigorish(who);
}

void DisplayVigorish(int who) {
    ClearRect(VigorishClearRect[who]);
    if (player[who].vigorish <= 0) return;
    DrawChip(VigorishChipLoc[who], kVigorishMarker);
    DisplayCenteredMessage(VigorishText(player[who].vigorish),
                           VigorishChipLoc[who] + kVigorishTextOffset, kBlack, Font::Small);
}

void CollectVigorish() {
    if (std::ranges::none_of(std::span(player).first<kSeats>(), OwesADollar)) return;
    cardtable::Announce(kCollectingVigorish, Phrase::Vigorish);
    for (int who = 0; who < kSeats; ++who) {
        if (!OwesADollar(player[who])) continue;
        CollectFrom(who);
        DisplayVigorish(who);
    }
    ClearMessageArea();
}

}  // namespace tarrowyn::baccarat
