// The chips of a seat at a card table: its rack, its stakes and its payoffs.
//
// A stake leaves the bank when it is placed. What it earns back, itself included, gathers in the
// seat's `winnings` and reaches the bank when the hand is over.
#pragma once

#include <span>

#include "common/framework/player_record.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::cardtable {

// Lays out the piles of everyone at the table: the rack, then `piles` from the first bet stack on.
void InitChipLocations(std::span<const PilePlaces> piles, int nrBettingAreas);

// Moves chips worth `amount` from the rack to a pile, and gives how many of them the pile shows.
// It stands for the whole amount, however few that is. Draws nothing.
int SetBetChips(int who, int stack, Money amount);

// Adds the largest chips that make up `amount`, as far as the pile has room.
void AddPayoffChips(CHIP& pile, Money amount);
// The same to a pile of the seat, which is then drawn.
void CreatePayoffStack(int who, Money payoffAmount, int whichstack);

// Ends the hand for every seat: the chips on the cloth go to the rack, the winnings to the bank.
void MoveWinningsChipsToStack();

// Forgets the seat's stakes and payoffs of the last hand.
void ClearBets(int who);

}  // namespace tarrowyn::cardtable
