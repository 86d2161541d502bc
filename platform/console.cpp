#include "platform/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "platform/clock.h"
#include "platform/host.h"

namespace tarrowyn::platform {

void Print(std::string_view text) {
    host::Print(text);
}

void Warn(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ReportFailure(std::string_view line) {
    Warn(line);
    ShowFailure(line);
}

void ShowFailure(std::string_view line) {
    host::ShowMessageBox(line);
}

void WaitForConsoleKey() {
    // Only the terminal's foreground job is given what is typed there.
    if (isatty(STDIN_FILENO) == 0 || tcgetpgrp(STDIN_FILENO) != getpgrp()) return;

    // The window, if one is open, must go on answering meanwhile.
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (!Closing() && poll(&input, 1, 0) == 0) Sleep(kTick);
    tcflush(STDIN_FILENO, TCIFLUSH);
}

void Exit(int status) {
    constexpr int kLowByte = 0xFF;
    host::Exit(status & kLowByte);
}

}  // namespace tarrowyn::platform
