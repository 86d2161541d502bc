// The shoe of one to eight decks, from which every card game deals.
#pragma once

#include <span>

namespace tarrowyn {

inline constexpr int kMaxDecks = 8;
// Takes effect at the next FreshenTheDeck.
extern int gNumberOfDecks;

// Fills the shoe anew and riffles it.
void FreshenTheDeck();
// Takes the dealt cards back and riffles thoroughly.
void shuffle();
// Shuffles when the deal has reached the mark near the end of the shoe; true if it did.
bool CheckForReshuffle();

// The next card, jokers passed over; kNoCard when the shoe is used up.
int DealTopCard();
// The places that are still to be dealt, the next one first.
std::span<int> UndealtCards();

// Draws the discard tray, as full as the deal has come.
void DrawDiscardBox();

}  // namespace tarrowyn
