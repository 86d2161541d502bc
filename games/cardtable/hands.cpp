/*
 * Keeps a hand in the first `nrcards` places of a fixed array, and animates a card on its way
 * there.
 */
#include "games/cardtable/hands.h"

#include "common/display/cards.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::cardtable {

std::span<const int> CardsOf(const PlayerStuff& hand) {
    return std::span(hand.cards).first(hand.nrcards);
}

void ClearCards(PlayerStuff& hand) {
    hand.cards = {};
    hand.nrcards = 0;
}

void AddCard(PlayerStuff& hand, int card) {
    // A full hand drops the card and keeps its count, so the array is not overrun.
    if (hand.nrcards < kMaxCards) hand.cards[hand.nrcards++] = card;
}

void DealTo(PlayerStuff& hand, int card, Point place, Face face) {
    AddCard(hand, card);

    const HiddenCursor hidden;
    DoCardFromShoeAnimation();
    // Not waited for here, so that it sounds during the flight; the wait comes once the card lies
    // on the table.
    StartEffect(Effect::Deal, Wait::No);
    MoveCard(kFlyingCard, kShoeMouth, place);
    DisplayCard(card, place, face);
    WaitForSoundOver();
}

}  // namespace tarrowyn::cardtable
