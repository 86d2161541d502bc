// Linked play, as the games see it: stations share what happens at their own seat and await the
// rest. Without a link every call here does nothing, or the obvious thing for one PC.
//
// Any call may find the link broken and drop it. The game then plays on alone: the other seats are
// out (`ok` is false), or else left to the computer. On a network any call may also end the
// program, because of Esc or because another station has left; then the round is called off.
#pragma once

#include <functional>
#include <optional>

#include "common/framework/player_record.h"

namespace tarrowyn::link {

bool IsLinked();
// The link is a modem, on which some games say more than on a network.
bool IsModem();
// The seat is played at another station.
bool IsRemoteSeat(int who);

// Sends `player[slot]`, which is this station's seat or a hand of that seat's, to all the others.
void ShareRecord(int slot);
// Whether a record that another station has sent can be what that station did, as far as this
// station knows the seat.
using Belief = std::function<bool(const PlayerStuff&)>;

// Receives `player[slot]` from the station of seat `who`; false, with nothing changed, on failure.
// A record that `believable` refuses breaks the link before anyone else hears of it.
bool AwaitRecord(int who, int slot, const Belief& believable = {});

// The same for a 16-bit number. One outside `lowest` to `highest` breaks the link.
void ShareNumber(int number);
std::optional<int> AwaitNumber(int who, int lowest, int highest);

// Every station sends its own seat's record and receives all the others'.
void ExchangeRecords();

// This station decides the cards and dice: it leads the link, or there is none.
bool IsLeader();
// The leading station's `own`, on every station; a station whose link fails keeps its own.
int AgreeOnNumber(int own, int lowest, int highest);

}  // namespace tarrowyn::link
