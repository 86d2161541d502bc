// The reels in their windows, at rest and spinning.
#pragma once

#include "games/slots/machine.h"
#include "games/slots/rules.h"
#include "platform/run_state.h"

namespace tarrowyn::slots {

// The reels stay where a spin has left them, and the next one starts from there.
inline ReelPositions reelptr{};
inline const platform::RunState reelsAtStart(reelptr);

void DrawVisibleReels(const Machine& machine);
// Spins all the reels and stops them in turn, from the left.
void SpinTheReels(const Machine& machine);

}  // namespace tarrowyn::slots
