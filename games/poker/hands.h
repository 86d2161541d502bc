// The seats' cards: who still holds any, how they lie, and marking some of them to be dropped.
#pragma once

#include "games/poker/grading.h"

namespace tarrowyn::poker {

// At least two seats are still in the hand, and it has not been called off.
bool IsContested();

// Empties a seat's hand, or the board, and clears its place on the table.
void ClearHand(const Variant& variant, int who);
SevenCards CardsOf(int who);
// The same, followed by the board's cards where the game has a board.
SevenCards CardsWithBoard(const Variant& variant, int who);
// Makes those the seat's own.
void MoveCardsToHand(const Variant& variant, int who);

// Draw the hand with all its cards up, or with its hole cards down.
void ShowTheCards(int who);
void HideTheCards(const Variant& variant, int who);
bool AreCardsHidden(int who);

// The slot of the seat's card under the pointer, or -1.
int FindCardRegion(int who);
// Marks a card, or takes its mark off.
void HighlightCardSelected(int whichcard, int who);
Marks HighlightedCards(int who);
void UnmarkCards(int who);

// Takes the cards out of the hand and closes it up; draws nothing.
void HandleDiscard(int who, Marks discards);

}  // namespace tarrowyn::poker
