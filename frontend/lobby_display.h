// The parts of the lobby that are written rather than painted: seats, hints and notices.
#pragma once

#include <string_view>

#include "common/display/sprites.h"
#include "common/framework/current_game.h"
#include "frontend/launch.h"
#include "frontend/lobby_layout.h"

namespace tarrowyn::casino {

// `caption` stands where the name goes.
void DisplaySeat(int seat, const SeatChoice& choice, std::string_view caption, Tournament kind,
                 const SpriteSheet& sheet);
void DisplayRole(int seat, Occupant occupant, const SpriteSheet& sheet);
// Marks the seat that was clicked, whose buttons stay.
void FrameSeat(int seat);

void DisplayHint(std::string_view hint);

// Lays the notice over the lobby and waits for its button.
void ShowNotice(const Notice& notice, const SpriteSheet& sheet);

}  // namespace tarrowyn::casino
