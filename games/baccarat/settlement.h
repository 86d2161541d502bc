// Paying the winning spot, and the commission on Banker bets, whose cents a seat owes from hand to
// hand and from run to run until they make a dollar.
#pragma once

#include "games/baccarat/rules.h"

namespace tarrowyn::baccarat {

// Whatever the seat earns goes to its `winnings`.
void GetBCResult(int who, Spot winner);

void DisplayVigorish(int who);
// Takes the whole dollars that are owed.
void CollectVigorish();

}  // namespace tarrowyn::baccarat
