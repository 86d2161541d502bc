// The credit meter, and what a coin is worth.
#pragma once

#include "common/framework/money.h"
#include "games/slots/layout.h"
#include "platform/run_state.h"

namespace tarrowyn::slots {

// In coins. Credits are not saved: they become money only by being cashed out.
inline Money gCredits = 0;
// The dollars in a coin.
inline Money gDenom = 1;
inline const platform::RunState meterAtStart(gCredits, gDenom);

void DisplayCredits();
// Lights the cash-out button when there are credits, and else puts it out. `clicksWhenOut` lets it
// be pushed even so, to no effect.
void ShowCashOutButton(bool clicksWhenOut);
// The cash-out button is part of the cabinet, so it is pressed where the view shows it; out of
// sight it cannot be pressed.
void PlaceCashOutButton(View view);
// Empties the meter into the seat's bank.
void BankCredits(int who);

// The options screen. A coin keeps its value while there are credits on the meter.
void HandleOptionButton(int who);

}  // namespace tarrowyn::slots
