// The throw: the dice tumble down the table, lie in close-up for the stickman's call, and go.
#pragma once

#include "games/craps/payouts.h"

namespace tarrowyn::craps {

Dice RandomDice();

// `path` is 0 to kThrowPaths - 1.
void RollTheDice(int path, Dice dice);

}  // namespace tarrowyn::craps
