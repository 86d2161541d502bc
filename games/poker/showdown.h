// The end of a hand: the cards are shown and called, and the pot is paid.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

// Each seat that is in settles on five cards, turns them up and hears them called.
void HandlePKResults(const Variant& variant);
// Pays the best of the seats that are in. The odd dollars of a split pot go to nobody.
void FindPokerWinner();

}  // namespace tarrowyn::poker
