// The console below the table: the row of buttons that changes with the game, and the messages.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/framework/money.h"
#include "games/poker/layout.h"

namespace tarrowyn::poker {

// Draws all the buttons anew, with the ante's in the upper row.
void SetupAnteButtons();
// Puts these in the upper row, in place of whatever was there.
void OfferButtons(std::initializer_list<PokerButton> buttons);
// Waits for the person to press one of them.
PokerButton AwaitChoice(int who);

// Shows whose turn it is, and with what bank.
void IntroduceSeat(int who);
// Fills the prompt in with the seat's name and the amount.
void DisplayPokerWillMessage(int who, std::string_view prompt, Money amount = 0);

}  // namespace tarrowyn::poker
