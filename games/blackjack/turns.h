// A seat's turn: hit, stand, double or split.
#pragma once

namespace tarrowyn::blackjack {

// Plays the seat's hand here or awaits it from its station. A blackjack is paid at once.
void HandleBJPlay(int who);

}  // namespace tarrowyn::blackjack
