// Paying and taking the hands. Whatever a hand earns goes to the `winnings` of its seat.
#pragma once

namespace tarrowyn::blackjack {

void PayBJ(int who);

// Settles a seat's hand or a split hand against the dealer's.
void GetBJResult(int slot);

}  // namespace tarrowyn::blackjack
