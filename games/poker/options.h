// The table's limits, and the screen that changes them between hands.
#pragma once

#include "common/framework/money.h"

namespace tarrowyn::poker {

// Beside `gMinimumBet`, which is the ante, and `gMaximumBet`.
struct PokerOptions {
    Money maximumRaiseAmount = 0;
    int maxnrRaises = 0;
};

extern PokerOptions option;
// A hand is being played, and the limits must stay.
extern bool bypassOptions;

void InitializePokerOptions();
void HandleOptionButton(int who);

}  // namespace tarrowyn::poker
