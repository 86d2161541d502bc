// The rounds in which money goes into the pot.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

// A seat that cannot pay sits the hand out.
void HandleAnte();
// Goes round until the turn comes back to the last seat that bet, or one seat is left.
void RoundOfBetting(const Variant& variant);

}  // namespace tarrowyn::poker
