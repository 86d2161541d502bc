// A person puts a bet or a raise into the pot, chip by chip.
#pragma once

#include "common/framework/money.h"

namespace tarrowyn::poker {

// Goes on until Done is pressed on an amount from 1 to the table's maximum, and gives that amount.
// It has left the bank for the pot and the seat's wager. The bank must not be empty.
Money DoWager(int who);
// The same for a raise, which is then placed again until it is no more than `limit`.
Money DoRaise(int who, Money limit);

}  // namespace tarrowyn::poker
