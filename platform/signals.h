// SIGINT, SIGTERM and SIGHUP, which ask the program to end in good order.
#pragma once

namespace tarrowyn::platform {

// From the first call on, these signals only set QuitSignalled() and cut a sleep short.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace tarrowyn::platform
