#include "games/poker/placement.h"

#include "common/display/clocks.h"
#include "common/display/phase.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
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

}  // namespace

Money DoWager(int who, Money limit) {
    gMode = Mode::Betting;
    OfferButtons({PokerButton::Done, PokerButton::BetChange});
    const SavedArea potBefore(kPotArea);

    Money amount = AwaitChips(who);
    for (; amount > limit; amount = AwaitChips(who)) {
        Object(kMaximumExceeded, Phrase::BetExceeded);
        DisplayPrompt(kWhatToDo);
        potBefore.Restore();
        PKHandleClearBetButton(who, amount);
    }

    // Chips that were picked up but never bet must not stay on the pointer.
    ReleaseChipsHeld(who);
    gMode = Mode::Idle;
    AddMoney(betting.TotalWager, amount);
    betting.PlayerMustBetDamnit = false;
    return amount;
}

}  // namespace tarrowyn::poker
