// Starting a game. Failures are std::runtime_errors, worded for the user.
#pragma once

#include <functional>
#include <string>

#include "common/framework/current_game.h"
#include "frontend/game_list.h"
#include "frontend/link_choice.h"

namespace tarrowyn::casino {

// Something that a person must know before the game starts, in two short sentences.
struct Notice {
    std::string what;
    std::string consequence;
};

// Readies the persons' files. Gives the party with their names as those files spell them.
CurrentGame AdmitParty(const GameEntry& game, CurrentGame party,
                       const std::function<void(const Notice&)>& tell);

// Runs the game's program for an admitted party, and gives its exit status, from 0 to 255.
int PlayGame(const GameEntry& game, const CurrentGame& party, bool silent,
             const LinkChoice& link = {});

}  // namespace tarrowyn::casino
