// The screen on which the game, the seats and the tournament are chosen.
#pragma once

#include <optional>

#include "common/framework/current_game.h"
#include "frontend/game_list.h"

namespace tarrowyn::casino {

// A game, and the admitted party that is to play it.
struct Table {
    GameEntry game;
    CurrentGame party;
};

// Opens the window, lets the user change `party`, and closes the window again. Nothing for Quit.
std::optional<Table> VisitLobby(CurrentGame& party, bool silent);

}  // namespace tarrowyn::casino
