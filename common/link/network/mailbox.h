// Each station has a mailbox in the shared directory, by which it learns that another has left.
// The calls take the directory as it was opened at the start.
#pragma once

#include <optional>

#include "common/framework/program.h"
#include "common/link/setup_files.h"
#include "platform/comms/shared_file.h"

namespace tarrowyn::link {

// A pause of 1 to 25 ms, so that stations that would act together fall out of step.
int RandomPause();

// Forgets what an earlier game has left in this station's mailbox.
void ClearMailbox(const platform::SharedFolder& folder, const NetworkSetup& network);
// The exit status of a station that has left, once. It looks at one call in four, and keeps the
// mailbox open from one look to the next.
std::optional<ExitStatus> CheckForQuit(const platform::SharedFolder& folder,
                                       const NetworkSetup& network);
// To every other station whose mailbox can be opened and locked within a moment.
void PostFarewells(const platform::SharedFolder& folder, const NetworkSetup& network,
                   ExitStatus status);
// To that one station only.
void PostFarewell(const platform::SharedFolder& folder, int station, ExitStatus status);

}  // namespace tarrowyn::link
