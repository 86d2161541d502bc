// Settling a roll at the table.
#pragma once

#include "games/craps/payouts.h"

namespace tarrowyn::craps {

// Pays and takes every bet that the roll decides, moves new Come and Don't Come bets to their
// number, and sets or clears the point.
void CRHandleResults(Dice dice);

}  // namespace tarrowyn::craps
