// Who sits at the table.
#pragma once

#include <array>

#include "common/framework/character.h"
#include "common/framework/player_record.h"

namespace tarrowyn {

// Records 0 to 3 are the seats, and `who` is always an index here. The games use the others for
// the dealer, split hands and the like.
extern std::array<PlayerStuff, kPlayerSlots> player;
// How each seat's computer player behaves.
extern std::array<CharacterRecord, kSeats> NPC;
extern Tournament tournamentMode;

// Seats the players that the front end named, and starts the link if it asked for one. A game calls
// it once, with its table on the screen. Without a person who may play, the program ends.
void InitializePlayers();

// A person at this PC who has not left the table.
bool IsSeatedPerson(int who);
void SavePlayerInfo(int who);

}  // namespace tarrowyn
