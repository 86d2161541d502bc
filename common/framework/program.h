// The start and the end of a game program.
#pragma once

#include <string_view>

namespace tarrowyn {

// What the front end is told.
enum class ExitStatus {
    Quit = -1,  // leave the casino; also most failures
    Done = 0,
    TournamentOver = 1,
    LinkLost = 3,  // another station has left a shared-directory table
};

// A game's whole main().
[[noreturn]] int RunProgram(int argc, const char* const* argv);
// Its first half: the screen, mouse, clocks, sound, random seed and sheets, ready for the game.
void StartMachine();

// The only way out: tells linked stations, saves the seated persons and closes the window.
[[noreturn]] void goodbye(ExitStatus status);
// The same, with a last word that stays readable on the terminal.
[[noreturn]] void goodbye(ExitStatus status, std::string_view message);
// For a program that cannot start as it was asked to: says why, as a fatal error does.
[[noreturn]] void CannotStart(std::string_view why);

}  // namespace tarrowyn
