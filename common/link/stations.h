// This station's place in the link, and messages to and from one other station, whatever carries
// them. The first call that fails drops the link, and the later ones fail at once.
#pragma once

#include <optional>

#include "common/framework/player_record.h"
#include "common/link/setup_files.h"

namespace tarrowyn::link {

extern LinkMode gnetwork;
extern int me;
extern int gnrplayers;

// A send that fails drops the link, unless its caller has others to try first and drops it then.
enum class OnFailure { DropLink, Report };

bool SendNumber(int station, int number, OnFailure onFailure = OnFailure::DropLink);
std::optional<int> ReceiveNumber(int station, int lowest, int highest);

bool SendRecord(int station, const PlayerStuff& record, OnFailure onFailure = OnFailure::DropLink);
// The record of seat `who` or of its hand in `slot`, by way of `station`.
std::optional<PlayerStuff> ReceiveRecord(int station, int who, int slot,
                                         OnFailure onFailure = OnFailure::DropLink);

// Goes on alone after a failure with `station`.
void DropLink(int station);

// Every station sends its own seat's record and receives all the others'. No seat changes unless
// all goes well. At the start of a game, a network says on the screen how far it has come.
enum class Commentary { Off, On };
bool TradeRecords(Commentary commentary);

// The same at the start of a network game, on the master. It lets go of a slave whose exchange
// fails, as long as no other has heard of that seat yet, and keeps the link with the rest.
bool SeatStations();
// A station that the master let go at the start. Its seat is empty on every station, and the
// link does without it.
bool WasLetGo(int station);

}  // namespace tarrowyn::link
