// What lies on the felt: every seat's bets, the puck, and the marks that flash over them.
#pragma once

#include "games/craps/bet_rules.h"
#include "games/craps/felt_layout.h"
#include "games/craps/layout.h"

namespace tarrowyn::craps {

// The point, or kNoPoint when the next roll is a come-out roll.
extern int passPoint;

const Bets& BetsOf(int who);
// These change the seat's bets, its `wager` and the screen together. They leave the bank alone.
void SetPile(int who, int region, const Pile& pile);
void SetBets(int who, const Bets& bets);

// Paints the layout afresh from the table picture, with the piles of the seats in the game and
// without the puck. The piles of a seat that has left are gone from then on.
void RepaintLayout();

// Puts the puck where `passPoint` says, ON or OFF; and takes it off the table.
void DrawMarker();
void LiftMarker();

// The bell or the buzzer, with a mark over the seat's pile.
void ShowWin(int region, int who);
void ShowLose(int region, int who);
// The no-entry sign at the pointer.
void IndicateWrong();

}  // namespace tarrowyn::craps
