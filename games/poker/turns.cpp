/*
 * Plays one seat's turn and books the outcome in the shared `betting` record. For a person,
 * DoPokerPlay offers the buttons and passes each choice to ActOn until one ends the turn. For a
 * computer player, PKDoComputerWager lets ChooseMove decide on a Situation and carries out the
 * action. Bets and raises of both kinds go through RaiseTheStakes, but in a different order: a
 * person's chips are paid before the stakes go up, a computer player's money after.
 */
#include "games/poker/turns.h"

#include "common/display/clocks.h"
#include "common/display/memory_picture.h"
#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "games/poker/computer_betting.h"
#include "games/poker/console.h"
#include "games/poker/hands.h"
#include "games/poker/options.h"
#include "games/poker/placement.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

// Set by a computer player's raise and shown to ChooseMove; a person's raise leaves it alone.
std::array<bool, kSeats> playerHasRaised{};

bool AreRaisesLeft() {
    return betting.nrRaises < option.maxnrRaises;
}

// Books a bet or a raise, which everyone else must answer, and gives its prompt.
std::string_view RaiseTheStakes(int who, Money amount) {
    // Must be read before the amount is added. An opening bet of 5 makes the current wager 5 and
    // counts as no raise; a raise of 10 then makes it 15 and counts as the first.
    const bool opens = betting.CurrentWager == 0;
    if (!opens) ++betting.nrRaises;
    betting.CurrentWager += amount;
    betting.bettingptr = who;
    return opens ? kWillBet : kWillRaise;
}

// For a person, whose chips are already in the pot: this books and announces the amount but moves
// no money.
void Declare(int who, Money amount) {
    DisplayPokerWillMessage(who, RaiseTheStakes(who, amount), amount);
    Delay(kReadingPause);
}

void TurnHoleCards(const Variant& variant, int who) {
    if (AreCardsHidden(who)) {
        ShowTheCards(who);
    } else {
        HideTheCards(variant, who);
    }
}

// The result is always false, so that a caller can return it at once and the person chooses again.
bool Refuse(std::string_view reason, int ticks) {
    DisplayPrompt(reason);
    Delay(ticks);
    DisplayPrompt(kWhatToDo);
    return false;
}

// These three are true when the turn is over.
bool TryToBet(int who) {
    // DoWager waits until chips are bet, so with an empty bank it would not come back.
    if (player[who].bank <= 0) return Refuse(kCannotBet, kReadingPause);
    Declare(who, DoWager(who));
    return true;
}

bool TryToRaise(int who) {
    if (!AreRaisesLeft()) return Refuse(kNoMoreRaises, kReadingPause);
    // The call takes at most the current wager, so a larger bank still has a dollar left for
    // DoRaise to wait for.
    if (player[who].bank <= betting.CurrentWager) return Refuse(kCannotRaise, kBriefPause);
    // The call comes first, so that the raise lies on top of a level wager. With 5 in, a current
    // wager of 15 and a raise of 10, the seat pays 10 and 10, and its 25 match the new current
    // wager.
    CallBet(who, betting.CurrentWager);
    Declare(who, DoRaise(who, option.maximumRaiseAmount));
    return true;
}

bool ActOn(PokerButton choice, const Variant& variant, int who) {
    switch (choice) {
        case PokerButton::Bet: return TryToBet(who);
        case PokerButton::Raise: return TryToRaise(who);
        case PokerButton::Call:
            ClearMessageArea();
            CallBet(who, betting.CurrentWager);
            Delay(kReadingPause);
            return true;
        case PokerButton::Fold:
        case PokerButton::FoldToBet: HandleFoldButton(who); return true;
        case PokerButton::Show:
        case PokerButton::ShowToBet: TurnHoleCards(variant, who); return false;
        // A check ends the turn without moving money; any other button is ignored.
        default: return choice == PokerButton::Check;
    }
}

Situation SituationOf(const Variant& variant, int who) {
    const Evaluation hand = Evaluate(FirstFive(CardsWithBoard(variant, who)));
    return {.grade = GradeToPlay(hand, betting.initialWagerStatus),
            .bank = player[who].bank,
            .CurrentWager = betting.CurrentWager,
            .mustOpen = betting.PlayerMustBetDamnit,
            .raisesLeft = AreRaisesLeft(),
            .hasRaised = playerHasRaised[who],
            .maximumBet = gMaximumBet,
            .maximumRaiseAmount = option.maximumRaiseAmount};
}

void PayAndDeclare(int who, std::string_view prompt, SeatLine line, Money amount = 0) {
    // A bet or raise has already lifted the current wager, since RaiseTheStakes runs as an
    // argument of this call. So one payment covers both call and raise: from 5, with 15 raised by
    // 10, the seat pays 20.
    CallBet(who, betting.CurrentWager);
    DisplayPokerWillMessage(who, prompt, amount);
    Speak(SeatPhrase(who, line), Wait::Yes);
    Delay(kReadingPause);
}

}  // namespace

void DoPokerPlay(const Variant& variant, int who) {
    using enum PokerButton;
    DisplayPrompt(kWhatToDo);
    if (betting.CurrentWager > 0) {
        OfferButtons({Call, Raise, FoldToBet, ShowToBet});
        gMode = Mode::Playing;
    } else {
        OfferButtons({Bet, Check, Fold, Show});
    }
    Speak(Phrase::WhatDoYouWish, Wait::Yes);
    while (!ActOn(AwaitChoice(who), variant, who)) {
    }
}

void PKDoComputerWager(const Variant& variant, int who) {
    const auto [action, amount] = ChooseMove(NPC[who], SituationOf(variant, who));
    switch (action) {
        case Action::Check: PayAndDeclare(who, kWillCheck, SeatLine::Checks); break;
        case Action::Call: PayAndDeclare(who, kWillCall, SeatLine::Calls); break;
        case Action::Bet:
            PayAndDeclare(who, RaiseTheStakes(who, amount), SeatLine::Bets, amount);
            break;
        case Action::Raise:
            playerHasRaised[who] = true;
            PayAndDeclare(who, RaiseTheStakes(who, amount), SeatLine::Raises, amount);
            break;
        case Action::Fold:
            DisplayPokerWillMessage(who, kWillFold);
            HandleFoldButton(who);
            break;
    }
}

void HandleFoldButton(int who) {
    const HiddenCursor folding;
    Speak(player[who].human ? Phrase::Fold : SeatPhrase(who, SeatLine::Folds), Wait::Yes);
    Delay(kReadingPause);
    // From here on the showdown passes the seat over. Its wager and the pot are left as they are.
    player[who].ok = false;
    ClearRect(CardRegion[who]);
}

}  // namespace tarrowyn::poker
