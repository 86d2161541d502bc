// Each station has a mailbox in the shared directory, by which it learns that another has left.
#pragma once

#include <optional>

#include "common/framework/program.h"
#include "common/link/setup_files.h"

namespace tarrowyn::link {

// A pause of 1 to 25 ms, so that stations that would act together fall out of step.
int RandomPause();

// Forgets what an earlier game has left in this station's mailbox.
void ClearMailbox(const NetworkSetup& network);
// The exit status of a station that has left, once. It looks at one call in four, and keeps the
// mailbox open from one look to the next.
std::optional<ExitStatus> CheckForQuit(const NetworkSetup& network);
// To every other station whose mailbox can be opened and locked within a moment.
void PostFarewells(const NetworkSetup& network, ExitStatus status);
// To that one station only.
void PostFarewell(const NetworkSetup& network, int station, ExitStatus status);

}  // namespace tarrowyn::link
