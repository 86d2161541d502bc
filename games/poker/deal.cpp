#include "games/poker/deal.h"

#include <algorithm>
#include <bitset>

#include "common/display/clocks.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/framework/seats.h"
#include "common/framework/shoe.h"
#include "common/link/linked_deal.h"
#include "games/poker/hands.h"
#include "games/poker/layout.h"
#include "platform/run_state.h"

namespace tarrowyn::poker {
namespace {

constexpr int kLeaderPauseMs = 10;

// Linked stations shuffle their own shoes, which therefore still hold cards that are in play.
std::bitset<kCardsInDeck + 1> dealtThisHand;
const platform::RunState atStart(dealtThisHand);

// False when the card has been dealt before.
bool NoteCard(int card) {
    if (!IsPlayingCard(card)) return true;
    const bool fresh = !dealtThisHand[card];
    dealtThisHand.set(card);
    return fresh;
}

// Passing over the cards that other stations dealt can use the shoe up. Then it is shuffled anew,
// once, as for a hand; the cards in play stay noted and are passed over again.
int FreshCard(int (*source)()) {
    bool reshuffled = false;
    while (true) {
        if (!reshuffled && std::ranges::none_of(UndealtCards(), IsPlayingCard)) {
            shuffle();
            reshuffled = true;
        }
        if (const int card = source(); NoteCard(card)) return card;
    }
}

void DealNextCard(int who, Face face, int (*source)()) {
    const int card = FreshCard(source);

    PlayerStuff& seat = player[who];
    const Point place = CardLocation(who, seat.nrcards);
    seat.cards[seat.nrcards++] = card;

    const HiddenCursor dealing;
    StartEffect(Effect::Deal, Wait::No);
    MoveCard(kFlyingCard, kFlightStart, place);
    DisplayCard(card, place, face);
    WaitForSoundOver();
}

}  // namespace

void DrawTheDeck() {
    for (int i = 0; i < kDeckThickness; ++i) {
        DisplayCard(kNoCard, DealingDeck + Point{i, -i}, Face::Down);
    }
}

void ShuffleForHand() {
    shuffle();
    dealtThisHand.reset();
}

void PInitialDeal(const Variant& variant) {
    for (int slot = 0; slot < variant.initialCards; ++slot) {
        for (int who = 0; who < kSeats; ++who) {
            if (!player[who].ok) continue;
            if (variant.hasDraw && link::IsLeader() && !link::IsModem()) mydelay(kLeaderPauseMs);
            DealNextCard(who, variant.visibilityFactor[slot], DealACard);
        }
    }
}

void DealNextCards(const Variant& variant) {
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        if (!AreCardsHidden(who)) HideTheCards(variant, who);
        DealNextCard(who, variant.visibilityFactor[player[who].nrcards], DealACard);
    }
}

void DealReplacements(int who, Face face) {
    while (player[who].nrcards < kHandCards) DealNextCard(who, face, DealTopCard);
}

void NoteCardsDealt(int who) {
    for (const int card : CardsOf(who)) NoteCard(card);
}

bool WasDealt(int card) {
    return IsPlayingCard(card) && dealtThisHand[card];
}

}  // namespace tarrowyn::poker
