// The terminal that the program was started from.
#pragma once

#include <string_view>

namespace tarrowyn::platform {

// To standard output, at once.
void Print(std::string_view text);
// One line to standard error.
void Warn(std::string_view line);
// A failure that ends the program: its line goes to the terminal's standard error, and where a
// window can be shown to a message box as well, since a program started from the desktop has no
// terminal. Returns once the box has been closed.
void ReportFailure(std::string_view line);
// Only to the message box, for a line that has gone to the terminal already.
void ShowFailure(std::string_view line);
// Waits for Enter, but only when standard input is a terminal.
void WaitForConsoleKey();

// Ends the process with the low byte of `status`.
[[noreturn]] void Exit(int status);

}  // namespace tarrowyn::platform
