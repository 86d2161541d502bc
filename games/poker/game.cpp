#include "games/poker/game.h"

#include <vector>

#include "common/framework/bookkeeping.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/sheets.h"
#include "common/framework/shoe.h"
#include "common/link/link.h"
#include "games/poker/betting_round.h"
#include "games/poker/console.h"
#include "games/poker/deal.h"
#include "games/poker/discards.h"
#include "games/poker/pot.h"
#include "games/poker/showdown.h"
#include "platform/run_state.h"

namespace tarrowyn::poker {
namespace {

// The seats that were played at other stations while the link lasted. When such a station is lost,
// the computer plays its seat from the next hand on.
std::array<bool, kSeats> linkedSeats{};
const platform::RunState atStart(linkedSeats);

void SetPokerTable(const Variant& variant) {
    SetupAnteButtons();
    for (int who = 0; who < kSeats; ++who) {
        PlayerStuff& seat = player[who];
        if (link::IsLinked()) linkedSeats[who] = link::IsRemoteSeat(who);
        if (seat.bank > 0) seat.ok = seat.chair != kNoChair || linkedSeats[who];
        ClearHand(variant, who);
    }
    ClearHand(variant, kBoard);
    ClearBets();
}

std::vector<int> SeatsInHand() {
    std::vector<int> seats;
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].ok) seats.push_back(who);
    }
    return seats;
}

// All the betting rounds but the last, each with the cards that follow it. False when the hand was
// given up on the way.
bool PlayUpToLastRound(const Variant& variant) {
    for (int cards = variant.initialCards; cards < variant.finalCards; ++cards) {
        RoundOfBetting(variant);
        if (!IsContested()) return false;
        DealNextCards(variant);
    }
    if (variant.hasDraw) {
        RoundOfBetting(variant);
        if (IsContested()) HandleDiscards(variant);
    }
    return IsContested();
}

void PlayTheCards(const Variant& variant) {
    if (PlayUpToLastRound(variant)) {
        RoundOfBetting(variant);
        if (IsContested() || variant.showsLoneHand) HandlePKResults(variant);
    }
    if (variant.showsLoneHand) {
        for (const int who : SeatsInHand()) ShowTheCards(who);
    }
}

void HandleContinue() {
    ClearAllMessages();
    OfferButtons({PokerButton::Continue});
    AwaitChoice(0);
}

}  // namespace

void OpenTable() {
    InitializePokerOptions();
    ShowTable();
    FreshenTheDeck();
    InitializePlayers();
    DrawTheDeck();
    PInitChipLocations();
}

void PlayHand(const Variant& variant) {
    SetPokerTable(variant);
    ShuffleForHand();
    CollectBankData();
    OpenBetting();
    HandleAnte();
    if (variant.clearsAfterAnte) ClearAllMessages();
    const std::vector<int> anted = SeatsInHand();
    PInitialDeal(variant);

    bypassOptions = true;
    PlayTheCards(variant);
    if (IsCalledOff()) {
        HandBackStakes();
    } else {
        FindPokerWinner();
    }
    // Folding does not undo having played.
    for (const int who : anted) HandleBankData(who);
    HandleContinue();
    bypassOptions = false;
}

}  // namespace tarrowyn::poker
