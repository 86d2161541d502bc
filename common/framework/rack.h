// Paying an amount from a seat's bank stacks, for bets that are not picked up chip by chip.
#pragma once

#include <vector>

#include "common/framework/chips.h"
#include "common/framework/seats.h"

namespace tarrowyn {

// Takes chips worth `amount` off the stacks, largest first, and gives their denominations. Stacks
// that run out are rebuilt from the bank by `restack`; what even that cannot cover goes
// unpictured. It moves no money and draws nothing.
std::vector<int> TakeChipsFromRack(int who, Money amount, void (*restack)(int who) = ReStackChips);

}  // namespace tarrowyn
