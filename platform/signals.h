// SIGINT, SIGTERM and SIGHUP, which ask the program to end in good order.
#pragma once

namespace tarrowyn::platform {

// From the first call on, these signals only set QuitSignalled() and cut a sleep short.
void CatchQuitSignals();
bool QuitSignalled();
// Readable once a signal has come; -1 before CatchQuitSignals, which poll() passes over.
int QuitSignalFile();
// Sends them on to another process, also one that has come already. 0 stops that.
void PassQuitSignalsTo(int process);

}  // namespace tarrowyn::platform
