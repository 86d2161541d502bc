/*
 * A bet lives twice here: as dollars that go from a seat's bank to its wager and the pot, and as
 * chips that go from its stacks to the picture of the pot. CallBet moves both together, while
 * SetBetChips and ScatterChips touch only the chips. ClearBets wipes the whole `betting` record,
 * the notes of OpenBetting included, so OpenBetting has to come after it in a new hand.
 * HandBackStakes relies on those notes to undo the hand.
 */
#include "games/poker/pot.h"

#include <algorithm>

#include "common/display/memory_picture.h"
#include "common/display/random.h"
#include "common/display/table_sprites.h"
#include "common/framework/rack.h"
#include "common/link/link.h"
#include "games/poker/layout.h"
#include "platform/run_state.h"

namespace tarrowyn::poker {
namespace {

// Further chips of one bet are not pictured.
constexpr std::size_t kMostChipsScattered = 32;

int lastScatterLoc = 0;

}  // namespace

Betting betting;
const platform::RunState atStart(lastScatterLoc, betting);

void PInitChipLocations() {
    for (int who = 0; who < kSeats; ++who) {
        for (int stack = 0; stack <= kBetStack; ++stack) {
            const StackPlace& place = kStackPlaces[who][stack];
            PlaceStack(who, stack, place.chipLoc, place.bottomChip);
        }
        player[who].nrBettingAreas = 1;
    }
}

void ClearBets() {
    betting = {};
    ClearRect(kPotArea);
    for (int who = 0; who < kSeats; ++who) {
        player[who].wager = 0;
        player[who].chipsbet = {};
        ClearStackData(who, kBetStack);
        HandleChangeButton(who);
    }
}

void OpenBetting() {
    betting.linked = link::IsLinked();
    for (int who = 0; who < kSeats; ++who) betting.banksBefore[who] = player[who].bank;
}

// A hand that began without a link is not called off, whatever happens to the link later.
bool IsCalledOff() {
    return betting.linked && !link::IsLinked();
}

void HandBackStakes() {
    // A copy, because ClearBets wipes the noted banks and `linked`, which is put back at the end.
    const Betting hand = betting;
    for (int who = 0; who < kSeats; ++who) player[who].bank = hand.banksBefore[who];
    ClearBets();
    betting.linked = hand.linked;
}

void CallBet(int who, Money currentWager) {
    PlayerStuff& seat = player[who];
    // Only the shortfall moves: with a wager of 5 and a current wager of 15, 10 dollars leave the
    // bank. A seat that is level moves 0.
    const Money difference = currentWager - seat.wager;
    SetBetChips(who, difference);
    seat.wager = currentWager;
    seat.bank -= difference;
    AddMoney(betting.TotalWager, difference);
}

void SetBetChips(int who, Money amount) {
    const std::vector<int> chips = TakeChipsFromRack(who, amount);
    CHIP& betStack = player[who].chips[kBetStack];
    for (const int denomination : chips) {
        if (betStack.AddImage(denomination)) AddMoney(betStack.wager, gDenomValues[denomination]);
    }
    DrawPlayerChips(who);
    ScatterChips(chips);
}

void ScatterChips(std::span<const int> scatterDenoms) {
    for (const int chip :
         scatterDenoms.first(std::min(scatterDenoms.size(), kMostChipsScattered))) {
        // Drawing again until the spot changes keeps a chip from covering the one before it, even
        // across two bets.
        const int last = lastScatterLoc;
        while (lastScatterLoc == last) lastScatterLoc = randomer(kPotSpots.size());
        DrawChip(kPotSpots[lastScatterLoc], chip);
    }
}

}  // namespace tarrowyn::poker
