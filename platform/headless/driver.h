// Whoever drives the headless host: by default the other end of standard input and output, or else
// a test in the same process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace tarrowyn::platform::headless {

// Any of these may throw in order to leave the program.
class Driver {
public:
    virtual ~Driver() = default;

    // The program is idle: whether NextCommand has an answer within this much real time. Asked only
    // when the clock runs by itself.
    virtual bool AwaitCommand(Duration /*patience*/) { return true; }
    // The program is idle: the next line of input, or nothing to close the window.
    virtual std::optional<std::string> NextCommand() = 0;
    // The program is busy: whether its input has ended, with no line left to read. Asked only when
    // the clock runs by itself, so that the end of input can give up a wait for another station.
    virtual bool InputEnded() { return false; }

    // Whether the machine has a sound device to open.
    virtual bool HasSoundDevice() { return true; }

    // A line of the host's own, "sound NAME" or "mode WxH".
    virtual void Report(const std::string& line) = 0;
    // What the program writes to its terminal.
    virtual void Print(std::string_view text) = 0;
    // The process ends when this returns.
    virtual void Exiting(int /*status*/) {}
};

// nullptr goes back to standard input and output.
void SetDriver(Driver* driver);

Driver& StandardInputDriver();

}  // namespace tarrowyn::platform::headless
