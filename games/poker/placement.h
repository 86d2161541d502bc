// A person puts a bet or a raise into the pot, chip by chip.
#pragma once

#include "common/framework/money.h"

namespace tarrowyn::poker {

// Goes on until Done is pressed on an amount from 1 to `limit`, and gives that amount. It has left
// the bank for the pot and the seat's wager. The bank must not be empty.
Money DoWager(int who, Money limit);

}  // namespace tarrowyn::poker
