/*
 * Plays one seat's turn, from its two dealt cards to the last one it takes. HandleBJPlay either
 * plays the seat here and shares the records of the seat and its split slot, or waits for both
 * from the seat's own station. A blackjack is paid and ends the turn. Otherwise HitOrStand runs
 * until a bust or a choice other than Hit, and a double or split is carried out after it returns.
 * Hands that stand are left for the settlement.
 */
#include "games/blackjack/turns.h"

#include "common/display/clocks.h"
#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/framework/table_events.h"
#include "common/link/link.h"
#include "games/blackjack/computer.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/rules.h"
#include "games/blackjack/settlement.h"
#include "games/blackjack/table.h"
#include "games/cardtable/hands.h"

namespace tarrowyn::blackjack {
namespace {

constexpr std::string_view kWillHit = "%s will Hit.";
constexpr std::string_view kWillStand = "%s will Stand.";
constexpr std::string_view kWillDouble = "%s will Double.";
constexpr std::string_view kWillSplit = "%s will Split.";
constexpr std::string_view kWhatDoYouWish = "What do you wish to do?";

enum class Choice { Hit, Stand, Double, Split };

// Only the two cards of the deal may be doubled or split, so not a hand that came of a split.
bool IsUnsplit(int slot) {
    // HandleSplit copies the seat into its split slot, `ok` included, so that flag tells both
    // hands that the split has happened.
    return !player[SplitSlotOf(OwnerOf(slot))].ok;
}

// A button that the rules do not allow is passed over.
Choice PersonsChoice(int slot) {
    const PlayerStuff& hand = player[slot];
    while (true) {
        // Clicks made before this choice must not answer it.
        FlushMouse();
        const int button = DoDecide(OwnerOf(slot));
        if (button == kHitButton) return Choice::Hit;
        if (button == kStandButton) return Choice::Stand;
        if (button == kDoubleButton && IsUnsplit(slot) && OkToDouble(hand)) return Choice::Double;
        if (button == kSplitButton && IsUnsplit(slot) && OkToSplit(hand)) return Choice::Split;
    }
}

Choice ComputersChoice(int slot) {
    const PlayerStuff& hand = player[slot];
    const CharacterRecord& character = NPC[OwnerOf(slot)];
    const auto announce = [&hand](std::string_view prompt, Choice choice) {
        DisplayPrompt(prompt, {hand.pname});
        Delay(shortdelay);
        return choice;
    };
    // The order decides: doubling is considered before splitting, and both before another card.
    if (IsUnsplit(slot)) {
        if (ComputerDoubles(character, hand)) return announce(kWillDouble, Choice::Double);
        if (ComputerSplits(character, hand)) return announce(kWillSplit, Choice::Split);
    }
    if (ComputerHits(character, hand)) return announce(kWillHit, Choice::Hit);
    return announce(kWillStand, Choice::Stand);
}

// The cards of a turn come from this station's own shoe, and reach the others in the records.
void Hit(int slot) {
    DealAndTestForBust(slot, DealTopCard());
}

// Takes cards until the hand busts, which gives Choice::Hit, or something else is chosen.
Choice HitOrStand(int slot) {
    PlayerStuff& hand = player[slot];
    if (hand.human) {
        Speak(Phrase::WhatDoYouWish, Wait::Yes);
        DisplayPrompt(kWhatDoYouWish);
    }
    while (!hand.bust) {
        // The total is brought up to date before each choice. A card that busts the hand or
        // follows a double is not counted here; the settlement grades a standing hand afresh.
        hand.final = BJGrade(cardtable::CardsOf(hand));
        const Choice choice = hand.human ? PersonsChoice(slot) : ComputersChoice(slot);
        if (choice != Choice::Hit) return choice;
        Hit(slot);
    }
    return Choice::Hit;
}

void HandleDouble(int who) {
    PlayerStuff& seat = player[who];
    // The stake must be placed before the wager grows: with a wager of 50, another 50 leaves the
    // bank and the wager becomes 100.
    PlaceStake(who, kSidePile, seat.wager);
    AddMoney(seat.wager, seat.wager);
    // Set before the card is dealt, since a bust calls TakeStake, which clears the side pile only
    // for a doubled hand.
    seat.doubled = true;
    Hit(who);
}

void HandleSplit(int who) {
    PlayerStuff& seat = player[who];
    PlaceStake(who, kSidePile, seat.wager);

    const int splitSlot = SplitSlotOf(who);
    // Cut to one card before the copy, so that both hands start with one. The second card is still
    // in the array and becomes the first of the new hand below.
    seat.nrcards = 1;
    PlayerStuff& second = player[splitSlot] = seat;
    second.nr = splitSlot;
    // The money stays with the seat; a copied bank would count it twice.
    second.bank = 0;
    second.cards[0] = seat.cards[1];

    // The region covers the places of both hands, so the old second card goes too.
    ClearRect(CardRegion[who]);
    UpdateCards(splitSlot);
    UpdateCards(who);
    for (const int slot : {who, splitSlot}) {
        // Two cards cannot pass 21, so no bust test is needed. Nor is `bj` set: an ace and a ten
        // after a split win only the plain wager.
        cardtable::AddCard(player[slot], DealTopCard());
        UpdateCards(slot);
        HitOrStand(slot);
        if (!seat.human) Delay(shortdelay);
    }
}

void PlayTurn(int who) {
    PlayerStuff& seat = player[who];
    seat.bj = TestForBJ(cardtable::CardsOf(seat));
    if (seat.bj) {
        ShowBanner(who, kBlackjackBanner);
        PayBJ(who);
        return;
    }
    // Hit comes back only from a bust, whose stake is already taken, and Stand needs nothing more.
    const Choice last = HitOrStand(who);
    if (last == Choice::Double) HandleDouble(who);
    if (last == Choice::Split) HandleSplit(who);
}

void AwaitTurn(int who) {
    const int splitSlot = SplitSlotOf(who);
    // Awaited in the order in which HandleBJPlay shares them. If either fails to come, nothing is
    // drawn.
    if (!link::AwaitRecord(who, who) || !link::AwaitRecord(who, splitSlot)) return;
    DrawPlayerChips(who);
    UpdateCards(who);
    UpdateCards(splitSlot);
}

}  // namespace

void HandleBJPlay(int who) {
    if (!player[who].ok) return;
    if (link::IsRemoteSeat(who)) {
        AwaitTurn(who);
        return;
    }
    PlayTurn(who);
    link::ShareRecord(who);
    // Shared even when there was no split, because the other stations wait for both records.
    link::ShareRecord(SplitSlotOf(who));
}

}  // namespace tarrowyn::blackjack
