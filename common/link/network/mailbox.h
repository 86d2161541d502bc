// Each station has a mailbox in the shared directory, by which it learns that another has left.
#pragma once

#include <optional>

#include "common/framework/program.h"
#include "common/link/setup_files.h"

namespace tarrowyn::link {

// Forgets what an earlier game has left in this station's mailbox.
void ClearMailbox(const NetworkSetup& network);
// The exit status of a station that has left, once.
std::optional<ExitStatus> TakeMail(const NetworkSetup& network);
// To every other station whose mailbox can be opened and locked within a moment.
void PostFarewells(const NetworkSetup& network, ExitStatus status);

}  // namespace tarrowyn::link
