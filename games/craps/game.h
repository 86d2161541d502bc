// The craps game from start to finish. A round is one roll of the dice.
#pragma once

namespace tarrowyn::craps {

// Sets the default options, draws the table and seats the players.
void OpenTable();

// Everybody bets, the dice are thrown and the bets are settled. The books are done, and the files
// saved, only when the roll has decided the pass line.
void PlayRound();

}  // namespace tarrowyn::craps
