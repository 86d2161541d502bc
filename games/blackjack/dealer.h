// The dealer's part of a hand: the deal, insurance and the peek, and the dealer's own play.
#pragma once

namespace tarrowyn::blackjack {

// Two cards to every hand, the dealer's first face down.
void BJInitialDeal();

// Offers insurance under an ace, peeks, and settles the insurance. True when the dealer has a
// blackjack, after which nobody plays.
bool CheckForDealerBJ();

// Does nothing when no hand is left to beat.
void HandleBJDealer();

}  // namespace tarrowyn::blackjack
