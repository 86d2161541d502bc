// The driver that speaks the line protocol on standard input and output.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "platform/headless/driver.h"

namespace tarrowyn::platform::headless {
namespace {

constexpr int kForEver = -1;

// False after a time-out or a signal.
bool InputReady(int milliseconds) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, milliseconds) > 0;
}

// Byte by byte, because the lines that follow may be meant for a program that this one starts.
std::optional<std::string> ReadLine() {
    std::string line;
    for (char c = 0; read(STDIN_FILENO, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

class StandardInput : public Driver {
public:
    bool AwaitCommand(Duration patience) override {
        Prompt();
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(patience);
        return InputReady(static_cast<int>(milliseconds.count()));
    }

    // A pipe whose writer has gone says so, and has nothing to read.
    bool InputEnded() override {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        return poll(&input, 1, 0) > 0 && (input.revents & POLLHUP) != 0 &&
               (input.revents & POLLIN) == 0;
    }

    std::optional<std::string> NextCommand() override {
        Prompt();
        prompted_ = false;
        if (Closing() || !InputReady(kForEver)) return std::nullopt;
        return ReadLine();
    }

    void Report(const std::string& line) override {
        Print((atLineStart_ ? "" : "\n") + line + '\n');
    }

    void Print(std::string_view text) override {
        if (text.empty()) return;
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        atLineStart_ = text.back() == '\n';
    }

private:
    void Prompt() {
        if (!std::exchange(prompted_, true)) Report("idle");
    }

    bool prompted_ = false;
    bool atLineStart_ = true;
};

}  // namespace

Driver& StandardInputDriver() {
    static StandardInput driver;
    return driver;
}

}  // namespace tarrowyn::platform::headless
