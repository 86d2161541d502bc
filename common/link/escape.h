// The keyboard while a station waits for the others.
#pragma once

namespace tarrowyn::link {

// Whether the player has pressed Esc or is closing the window. The keys that work everywhere work
// here too, and all other input is thrown away.
bool EscPressed();

}  // namespace tarrowyn::link
