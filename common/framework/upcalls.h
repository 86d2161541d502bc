// What the framework calls in the layers above it, the game aside. The linker binds these.
#pragma once

#include "common/framework/game_id.h"
#include "common/framework/program.h"
#include "common/framework/tournament_rules.h"

namespace tarrowyn {

// Defined in common/screens.
void HandleMenuButton(int who);
void HandleHelpButton(int who, GameId desiredText);
// The screen for a quota that is met or a tournament that is over.
void HandleTourScreen(int who, TourFlag tourFlag);

// Defined by whichever link of common/link the program is built with.
// Joins the linked game that the front end has prepared, if it has.
void StartLink();
// Tells the other stations that this one is leaving.
void CloseLink(ExitStatus status);

}  // namespace tarrowyn
