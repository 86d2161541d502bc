// What the lobby has to say: the hint for the control under the pointer, and its objections.
#pragma once

#include <optional>
#include <string>

#include "frontend/launch.h"
#include "frontend/lobby_layout.h"

namespace tarrowyn::casino {

// What the game is; in a tournament, how it counts for the party's first person.
std::string GameHint(const GameEntry& game, const CurrentGame& party);
// What a click on a seat that holds `choice` would do, before it has been clicked.
std::string PickSeatHint(const SeatChoice& choice);
// What choosing `wanted` would do to a seat that holds `choice`.
std::string SeatHint(const SeatChoice& choice, Occupant wanted);
// What a further click would do to a seat that holds `choice` and has been clicked.
std::string PickedSeatHint(const SeatChoice& choice);

// Why a person of this name cannot take the seat, if that is so.
std::optional<std::string> NameObjection(const std::string& name, int seat, CurrentGame party);
// Why nobody of the party could play the game, if that is so.
std::optional<Notice> GameObjection(const GameEntry& game, const CurrentGame& party);

}  // namespace tarrowyn::casino
