/*
 * Collects the antes and runs the betting rounds, giving each turn to the person here, to a linked
 * station or to the computer player. A seat's ok flag decides whether it takes part, and the
 * shared betting record holds the wager to match and the seat at which the round ends. Antes come
 * first, because they clear ok for the seats that put nothing in.
 */
#include "games/poker/betting_round.h"

#include "common/display/input_queue.h"
#include "common/display/sound.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/link/link.h"
#include "games/poker/console.h"
#include "games/poker/hands.h"
#include "games/poker/linked_seats.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"
#include "games/poker/turns.h"

namespace tarrowyn::poker {
namespace {

void DoAnte(int who) {
    if (player[who].bank < gMinimumBet) return;
    if (player[who].human) {
        FlushMouse();
        AwaitChoice(who);
    }
    CallBet(who, gMinimumBet);
}

// The seat that opens: the best cards in the open, and the lowest seat among equals.
int CheckLeader(const Variant& variant) {
    // Games that are not stud start at seat 0 even when it is out; the loop in RoundOfBetting then
    // passes it over.
    if (!variant.IsStud()) return 0;
    GradeTable gradetable;
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].ok) gradetable[who] = GradeUpCards(variant, CardsOf(who));
    }
    const std::vector<int> leaders = BestSeats(gradetable);
    return leaders.empty() ? 0 : leaders.front();
}

void PlayTurn(const Variant& variant, int who) {
    IntroduceSeat(who);
    // There are no side pots, and what the seat has in already does not count.
    if (player[who].bank < betting.CurrentWager) {
        HandleFoldButton(who);
    } else if (player[who].human) {
        DoPokerPlay(variant, who);
        ShareTurn(who);
    } else if (!AwaitTurn(who) && player[who].ok) {
        // The ok flag is read after AwaitTurn has run, so a seat that is out by then makes no
        // move.
        PKDoComputerWager(variant, who);
    }
}

}  // namespace

void HandleAnte() {
    DisplayPrompt(kAntePlease);
    Speak(Phrase::Ante, Wait::Yes);
    for (int who = 0; who < kSeats; ++who) {
        PlayerStuff& seat = player[who];
        if (!seat.ok) continue;
        IntroduceSeat(who);
        if (link::IsRemoteSeat(who)) {
            AwaitAnte(who);
        } else {
            DoAnte(who);
            if (seat.human) link::ShareRecord(who);
        }
        ClearAllMessages();
        if (seat.wager == 0) {
            seat.ok = false;
            seat.observing = true;
        }
    }
}

void RoundOfBetting(const Variant& variant) {
    int who = CheckLeader(variant);
    // With no bet the turn goes round once, back to the leader. A bet has to move this mark to its
    // own seat, or the seats before it would get no chance to answer.
    betting.bettingptr = who;
    betting.CurrentWager = 0;
    betting.nrRaises = 0;
    for (int seat = 0; seat < kSeats; ++seat) player[seat].wager = 0;

    while (IsContested()) {
        if (player[who].ok) PlayTurn(variant, who);
        who = (who + 1) % kSeats;
        // Tested after the step, so the seat at the mark does not act again: if seat 2 bet last,
        // the round ends as the turn reaches 2.
        if (who == betting.bettingptr) return;
    }
}

}  // namespace tarrowyn::poker
