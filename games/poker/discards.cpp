/*
 * Runs the draw for the seats that are in, and the drop that leaves a seat with the five cards it
 * plays. A person marks cards and confirms, a linked seat's hand is awaited, and a computer seat
 * follows the evaluation of its cards. Discards go before replacements are dealt, because
 * DealReplacements stops as soon as the hand has kHandCards.
 */
#include "games/poker/discards.h"

#include <string>

#include "common/display/input_queue.h"
#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/link/link.h"
#include "games/poker/console.h"
#include "games/poker/deal.h"
#include "games/poker/draw_rules.h"
#include "games/poker/hands.h"
#include "games/poker/linked_seats.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

Marks AwaitDiscards(const Variant& variant, int who) {
    while (true) {
        IntroduceSeat(who);
        const PokerButton choice = AwaitChoice(who);
        const Marks marks = HighlightedCards(who);
        // The marks are read before they are cleared, and cleared whichever button was pressed.
        // Clear therefore needs no code of its own, and a refused choice starts again with nothing
        // marked.
        UnmarkCards(who);
        if (choice != PokerButton::Done) continue;
        if (MayDiscard(variant, CardsOf(who), marks)) return marks;
        DisplayPrompt(variant.hasDraw ? kMustHaveAce : kMustDropTwo);
    }
}

void DoDiscard(const Variant& variant, int who) {
    gMode = Mode::PickingCards;
    OfferButtons({PokerButton::Done, PokerButton::Clear});
    MoveCardsToHand(variant, who);
    ShowTheCards(who);
    DisplayPrompt(kSelectDiscards);
    FlushMouse();

    HandleDiscard(who, AwaitDiscards(variant, who));
    gMode = Mode::Idle;
    ShowTheCards(who);
    // Only a draw game deals new cards. The record is shared after that, once the hand has its
    // final form.
    if (variant.hasDraw) DealReplacements(who, Face::Up);
    link::ShareRecord(who);
}

void DoComputerDiscard(const Variant& variant, int who) {
    // Evaluate can decide by chance, so a second call might choose other cards. Its one answer
    // serves the discard, the message and the spoken number.
    const Marks discards = Evaluate(FirstFive(CardsOf(who))).discards;
    const int nrdiscards = static_cast<int>(discards.count());
    HandleDiscard(who, discards);
    HideTheCards(variant, who);
    DisplayPrompt(kTakes, {player[who].pname, std::to_string(nrdiscards)});
    Speak(SeatPhrase(who, SeatLine::Takes), Wait::Yes);
    Speak(NumberPhrase(nrdiscards), Wait::Yes);
    DealReplacements(who, Face::Down);
}

}  // namespace

void HandleDiscards(const Variant& variant) {
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        IntroduceSeat(who);
        if (player[who].human) {
            DoDiscard(variant, who);
        } else if (!AwaitHand(variant, who) && player[who].ok) {
            DoComputerDiscard(variant, who);
        }
    }
}

void DropTwoCards(const Variant& variant, int who) {
    if (player[who].human) {
        DoDiscard(variant, who);
    } else if (!AwaitHand(variant, who)) {
        MoveCardsToHand(variant, who);
        // Unlike in the draw, nothing is dealt afterwards.
        HandleDiscard(who, FindBestGrade(CardsOf(who)));
    }
}

}  // namespace tarrowyn::poker
