// The deck on the table, and dealing from it.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

void DrawTheDeck();
// Takes all cards back and shuffles.
void ShuffleForHand();

// The first cards of every seat that is in, and then one more each.
void PInitialDeal(const Variant& variant);
void DealNextCards(const Variant& variant);
// Fills the seat's hand up after its discards. Other stations are not told of these cards.
void DealReplacements(int who, Face face);
// Keeps the cards that another station dealt this seat out of this station's deal.
void NoteCardsDealt(int who);
// The card is somewhere in this hand already, or was thrown away in it.
bool WasDealt(int card);

}  // namespace tarrowyn::poker
