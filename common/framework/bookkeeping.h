// The two calls that bracket a round.
#pragma once

namespace tarrowyn {

// Notes the banks, before the bets.
void CollectBankData();

// Books the change of bank of every person who took part (`ok`), saves their files, and counts the
// round in their tournaments, which may end the program.
void HandleBankData();
// The same for one person, `ok` or not.
void HandleBankData(int who);

// Books a person's change of bank so far, without ending the round or saving.
void BookEarnings(int who);

// Gives the persons back their stakes, when the round can never be settled.
void CallOffRound();

}  // namespace tarrowyn
