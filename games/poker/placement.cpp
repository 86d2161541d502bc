#include "games/poker/placement.h"

#include "common/display/clocks.h"
#include "common/display/input_queue.h"
#include "common/display/phase.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "games/poker/console.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

void Object(std::string_view prompt, Phrase phrase) {
    DisplayPrompt(prompt);
    Speak(phrase, Wait::Yes);
    Delay(kReadingPause);
}

// The chips that the person drops on the pot before pressing Done.
Money AwaitChips(int who) {
    for (AwaitChoice(who); gWagerAmount == 0; AwaitChoice(who)) {
        if (!betting.PlayerMustBetDamnit) Object(kMinimumNotReached, Phrase::MinimumNotReached);
    }
    return gWagerAmount;
}

void PKHandleClearBetButton(int who, Money amount) {
    PlayerStuff& seat = player[who];
    seat.bank += amount;
    seat.wager -= amount;
    seat.chips[kBetStack].wager -= amount;
    HandleChangeButton(who);
    IntroduceSeat(who);
}

// The chips are taken back, and the pot looks as it did before they came.
void TakeBack(int who, Money amount, const SavedArea& potBefore) {
    Object(kMaximumExceeded, Phrase::BetExceeded);
    DisplayPrompt(kWhatToDo);
    potBefore.Restore();
    PKHandleClearBetButton(who, amount);
}

Money PlaceChips(int who, const SavedArea& potBefore) {
    gMode = Mode::Betting;
    OfferButtons({PokerButton::Done, PokerButton::BetChange});
    FlushMouse();

    Money amount = AwaitChips(who);
    for (; amount > gMaximumBet; amount = AwaitChips(who)) TakeBack(who, amount, potBefore);

    // Chips that were picked up but never bet must not stay on the pointer.
    ReleaseChipsHeld(who);
    gMode = Mode::Idle;
    AddMoney(betting.TotalWager, amount);
    betting.PlayerMustBetDamnit = false;
    return amount;
}

}  // namespace

Money DoWager(int who) {
    const SavedArea potBefore(kPotArea);
    return PlaceChips(who, potBefore);
}

// The raise has been placed as a bet before it is weighed against its own limit. So, placed again,
// it wants chips even from a person who has not yet bet in this hand.
Money DoRaise(int who, Money limit) {
    const SavedArea potBefore(kPotArea);
    for (Money amount = PlaceChips(who, potBefore);; amount = PlaceChips(who, potBefore)) {
        ClearMessageArea();
        if (amount <= limit) return amount;
        AddMoney(betting.TotalWager, -amount);
        TakeBack(who, amount, potBefore);
    }
}

}  // namespace tarrowyn::poker
