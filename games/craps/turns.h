// A seat's turn to bet, for each kind of player.
#pragma once

namespace tarrowyn::craps {

// A person at this PC; it returns when Done has been clicked.
void CRDoWager(int who);

void HandleComputerPlay(int who);

// In a linked game: tells the other stations of this one's turn, and waits for one of theirs.
// Only over a modem do the bets travel; on a network they stay unseen.
void ShareTurn(int who);
void AwaitTurn(int who);

}  // namespace tarrowyn::craps
