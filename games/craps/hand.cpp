/*
 * Carries chips from the rack to the felt or back. Picking up a chip lowers only its stack; the
 * bank pays when the hand is bet, so releasing a hand returns no money. Both ways of emptying the
 * hand go through CRClearChipsHeld, which keeps a copy for RefreshChipsHeld.
 */
#include "games/craps/hand.h"

#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "games/craps/felt.h"
#include "games/craps/racks.h"
#include "platform/run_state.h"

namespace tarrowyn::craps {
namespace {

std::vector<int> lastHand;
const platform::RunState atStart(lastHand);

}  // namespace

void CRPickUpChip(int who, int stack) {
    int& chipsInStack = player[who].chips[stack].chipAmount;
    if (chipsInStack == 0 || std::ssize(ChipsHeld()) == kMaxChipsHeld) return;
    HoldChip(stack);
    --chipsInStack;
    CRDrawStack(who, stack);
    StartEffect(Effect::PickUpChip, Wait::Yes);
    ShowHandWager(who);
}

void CRBetChipsHeld(int who, int region) {
    PlayerStuff& seat = player[who];
    Pile pile = BetsOf(who)[region];
    int chipsBet = 0;
    for (const int denomination : ChipsHeld()) {
        const Money worth = gDenomValues[denomination];
        // The bank shrinks as the loop runs: with 7 in it, chips of 5, 5 and 1 place the first and
        // the last.
        if (worth > seat.bank) continue;
        seat.bank -= worth;
        AddMoney(pile.wager, worth);
        // Past kMaxPileImages no image is added, but the wager still counts the chip.
        pile.AddImage(denomination);
        ++seat.chipsbet[denomination];
        ++chipsBet;
    }
    CRClearChipsHeld();

    if (seat.bank < kFullRack) CRReStackChips(who);
    CRDrawPlayerChips(who);
    SetPile(who, region, pile);
    StartEffect(DropChipsEffect(chipsBet), Wait::Yes);
    DisplayBank(who);
    ShowHandWager(who);
}

void CRReleaseChipsHeld(int who) {
    for (const int stack : ChipsHeld()) {
        int& chipsInStack = player[who].chips[stack].chipAmount;
        if (chipsInStack < kFullStack) ++chipsInStack;
    }
    CRClearChipsHeld();
    CRDrawPlayerChips(who);
    ShowHandWager(who);
}

void CRClearChipsHeld() {
    lastHand = ChipsHeld();
    ClearChipsHeld();
}

void RefreshChipsHeld(int who) {
    // No chip is worth less than a dollar, so a bank with fewer dollars than chips cannot cover
    // them.
    if (player[who].bank < std::ssize(lastHand)) return;
    ClearChipsHeld();
    for (const int denomination : lastHand) HoldChip(denomination);
    // The chips must be held before they can be summed. Two of 25 pass the first test with a bank
    // of 40 but fail here, and the last hand is then forgotten.
    if (AmountInHand() > player[who].bank) {
        ClearChipsHeld();
        lastHand.clear();
        Speak(Phrase::NotAllowed, Wait::Yes);
    }
}

}  // namespace tarrowyn::craps
