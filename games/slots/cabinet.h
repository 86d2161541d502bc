// The cabinet: the view of it that the screen shows, its lamps, its arm and its jackpot light.
#pragma once

#include "games/slots/layout.h"
#include "games/slots/machine.h"

namespace tarrowyn::slots {

// Loads the machine's pictures and buttons, and shows the top view.
void ShowCabinet(const Machine& machine);

View CurrentView();
// From the play view to another, or back. The reels, lamps and meter scroll as they stand.
void ScrollTo(View view);

// The lamps of one pay line, counted from 0.
void TurnOnCoinLight(const Machine& machine, int line);
void TurnOffCoinLight(const Machine& machine, int line);

void HandleSlotArmMove();
// In the top view.
void FlashJackpotLight();

}  // namespace tarrowyn::slots
