/*
 * Runs the betting round and the upkeep between hands at a card table. TakeBets goes through the
 * seats in order and gives each one in play to the game's own function, while DoWager waits on the
 * buttons until AcceptBet finds the bet within the limits. UnseatThoseBelowMinimum and
 * CheckPlayerStatus drop seats that are short of money by clearing `ok`, which TakeBets then
 * passes over.
 */
#include "games/cardtable/table.h"

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/framework/table_buttons.h"
#include "common/framework/table_events.h"
#include "common/link/link.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::cardtable {
namespace {

constexpr Money kDefaultMaximumBet = 500;
constexpr int kDefaultDecks = 6;

constexpr std::string_view kPlaceYourBet = "Please place your bet.";
constexpr std::string_view kMaximumExceeded = "Maximum bet exceeded!";
constexpr std::string_view kMinimumNotReached = "Minimum bet not yet reached!";

// Too much is handed back; too little stays, to be added to.
bool AcceptBet(int who) {
    if (gWagerAmount > gMaximumBet) {
        Announce(kMaximumExceeded, Phrase::BetExceeded);
        HandleClearBetButton(who);
        return false;
    }
    if (gWagerAmount < gMinimumBet) {
        Announce(kMinimumNotReached, Phrase::MinimumNotReached);
        DisplayPrompt(kPlaceYourBet);
        return false;
    }
    return true;
}

}  // namespace

void InitializeOptionsAndVariables() {
    gMinimumBet = kDefaultMinimumBet;
    gMaximumBet = kDefaultMaximumBet;
    gNumberOfDecks = kDefaultDecks;
}

void UnseatThoseBelowMinimum() {
    for (int who = 0; who < kSeats; ++who) {
        PlayerStuff& seat = player[who];
        // A seat played at another station is left as it is, whatever its bank.
        if (seat.bank >= gMinimumBet || link::IsRemoteSeat(who)) continue;
        seat.ok = false;
        seat.chair = kNoChair;
    }
}

void CheckPlayerStatus(Money leastBank) {
    bool anyoneLeft = false;
    for (PlayerStuff& seat : std::span(player).first<kSeats>()) {
        // Only people are judged here, so computer players alone do not keep the game going.
        if (!seat.ok || !seat.human) continue;
        seat.ok = seat.bank >= leastBank;
        anyoneLeft = anyoneLeft || seat.ok;
    }
    if (!anyoneLeft) goodbye(ExitStatus::Done);
}

void SweepTable(std::span<const RECT> cloth) {
    // Clearing comes first, so that chips or a discard box touched by a cleared area are drawn
    // again on top.
    for (const RECT& area : cloth) ClearRect(area);
    for (int who = 0; who < kSeats; ++who) DrawPlayerChips(who);
    DrawDiscardBox();
}

void DisplayNameAndBank(int who) {
    DisplayName(who);
    DisplayBank(who);
}

void Announce(std::string_view prompt, Phrase phrase, MessageBuffer fillers) {
    // The prompt goes up first, because the speech is waited for and the text should be there
    // meanwhile.
    DisplayPrompt(prompt, fillers);
    Speak(phrase, Wait::Yes);
}

void TakeBets(void (*takeBet)(int who)) {
    for (int who = 0; who < kSeats; ++who) {
        ClearMessageArea();
        if (player[who].ok) takeBet(who);
        // Tested again, since `takeBet` can put the seat out of play, and its name and bank are
        // then not drawn.
        if (player[who].ok) DisplayNameAndBank(who);
    }
}

void DoWager(int who) {
    DisplayPrompt(kPlaceYourBet);
    BeginDecision();
    FlushMouse();
    // AcceptBet runs only when Done is pressed; other buttons just bring the loop round. A refused
    // bet keeps the person here.
    while (AwaitButton(who) != kDoneButton || !AcceptBet(who)) {
    }
    // Chips that were picked up and never bet must not pass into the next person's hand.
    ReleaseChipsHeld(who);
    // Shared last, when the bet is final and no chips are held.
    link::ShareRecord(who);
}

void HandleContinue(int continueButton) {
    ClearAllMessages();
    // With blackjack's Continue button, 13, this turns off everything from Done to 12, which lies
    // on the same strip.
    DisableButtons(kDoneButton, continueButton - 1);
    ShowButtons(continueButton, continueButton);
    FlushMouse();
    // The answer is not looked at; the call serves only to wait.
    DoDecide(0);
}

}  // namespace tarrowyn::cardtable
