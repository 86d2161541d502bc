// The keyboard while a station waits for the others.
#pragma once

namespace tarrowyn::link {

// Whether the player has pressed Esc or is closing the window. The keys that work everywhere work
// here too, and other keys are thrown away. Clicks stay queued for the game.
bool EscPressed();

}  // namespace tarrowyn::link
