// What the mouse does at the table: buttons, picking chips up, betting them, marking cards.
#pragma once

namespace tarrowyn {

// Starts a decision: nothing is pushed or picked, and `gWagerAmount` is 0.
void BeginDecision();

// Handles the seat's input until a button has been released, and gives its number. What the common
// buttons do (Menu, Options, Help, Clear, Change) has been done by then.
int AwaitButton(int who);

// A whole decision: gives the number of the `terminate` button that ends it.
int DoDecide(int who);

}  // namespace tarrowyn
