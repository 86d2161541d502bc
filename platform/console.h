// The terminal that the program was started from.
#pragma once

#include <string_view>

namespace tarrowyn::platform {

// To standard output, at once.
void Print(std::string_view text);
// One line to standard error.
void Warn(std::string_view line);
// Waits for Enter, but only when standard input is a terminal.
void WaitForConsoleKey();

// Ends the process with the low byte of `status`.
[[noreturn]] void Exit(int status);

}  // namespace tarrowyn::platform
