// Who is to sit where: the seats of a current game, as the lobby and the command line fill them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/framework/current_game.h"

namespace tarrowyn::casino {

// The persons from the first seat on, and then the first characters of the roster.
CurrentGame MakeParty(const std::vector<std::string>& persons, int computers, Tournament kind);

std::vector<std::string> PersonsOf(const CurrentGame& party);
bool HasPerson(const CurrentGame& party, std::string_view name);

// The character after the one in this seat who has no seat yet.
SeatChoice NextCharacter(const CurrentGame& party, int seat);

// Those of the party, which has a person, who play the game: at a slot machine, its first person.
CurrentGame PartyAt(GameId game, const CurrentGame& party);

}  // namespace tarrowyn::casino
