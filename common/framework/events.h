// The head of every event loop, at the table and in the dialogs.
#pragma once

#include "common/display/input_queue.h"

namespace tarrowyn {

// Shows the pointer and takes the next event into `Mevent`. With none to take it sleeps until input
// comes or the timer ticks, and gives EventType::None, so that the loop can look at its clocks.
// A key has been through HandleAltQ by the time that it is returned.
EventType NextEvent();
// The same, but HandleAltQ is left to a caller that has something to save first.
EventType AwaitEvent();

// The keys that work everywhere: Alt-Q quits, S switches the effects and Alt-M the music.
void HandleAltQ();

}  // namespace tarrowyn
