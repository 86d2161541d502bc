// The arguments of `casino`.
#pragma once

#include <optional>

#include "common/framework/current_game.h"
#include "frontend/game_list.h"
#include "frontend/link_choice.h"

namespace tarrowyn::casino {

struct Request {
    // Without one, the lobby opens.
    std::optional<GameEntry> game;
    CurrentGame party;
    bool silent = false;
    LinkChoice link;
};

// Nothing when help was asked for, which has then been printed. Changes no file.
// Throws a BadArgument.
std::optional<Request> ParseCommandLine(int argc, const char* const* argv);

}  // namespace tarrowyn::casino
