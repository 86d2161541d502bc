// The little scene by which the lobby shows each game.
#pragma once

#include "assets/kit/painting.h"
#include "common/framework/game_id.h"

namespace tarrowyn::assets::dialogs {

// Composed for some 47 by 32 pixels for a table game, and 74 by 28 for a slot machine.
Painting GameScene(GameId game, Size size);

}  // namespace tarrowyn::assets::dialogs
