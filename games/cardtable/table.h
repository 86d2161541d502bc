// The steps of a hand that blackjack and baccarat take alike.
#pragma once

#include <span>
#include <string_view>

#include "common/display/sound_names.h"
#include "common/framework/messages.h"
#include "common/framework/money.h"
#include "platform/geometry.h"

namespace tarrowyn::cardtable {

inline constexpr Money kDefaultMinimumBet = 5;

// The limits and the shoe with which every run starts.
void InitializeOptionsAndVariables();

// Whoever cannot meet the minimum leaves the table. A remote seat is its own station's to judge.
void UnseatThoseBelowMinimum();
// Takes out the persons who have less than `leastBank`, and ends the program when none is left.
void CheckPlayerStatus(Money leastBank);

// Clears the last hand off the cloth: repaints `cloth`, where its cards and stakes lay, and draws
// the racks of those at the table and the discard tray. A seat that has left keeps its rack as it
// was.
void SweepTable(std::span<const RECT> cloth);

void DisplayNameAndBank(int who);
// Shows a prompt, and waits while the dealer says it.
void Announce(std::string_view prompt, Phrase phrase, MessageBuffer fillers = {});

// Gives each seat at the table its betting turn.
void TakeBets(void (*takeBet)(int who));
// A person's betting turn. It ends with a bet within the limits, which other stations are sent.
void DoWager(int who);

// Shows Continue in place of the buttons from Done up to it, and waits for it.
void HandleContinue(int continueButton);

}  // namespace tarrowyn::cardtable
