// One seat's betting turn: a person's with the buttons and chips, or a computer player's.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

void DoPokerPlay(const Variant& variant, int who);
void PKDoComputerWager(const Variant& variant, int who);

// Takes the seat out of the hand; its money stays in the pot.
void HandleFoldButton(int who);

}  // namespace tarrowyn::poker
