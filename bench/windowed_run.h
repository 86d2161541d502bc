// A real program on a private desktop, and what can be measured of it from outside.
#pragma once

#include <chrono>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/virtual_desktop.h"

namespace tarrowyn::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Load {
    double percentOfCore = 0;
    double framesPerSecond = 0;
};

class WindowedRun {
public:
    // Returns when the program, named by its path in the build tree, has presented a frame.
    WindowedRun(const std::string& program, const test::VirtualDesktop& desktop);

    Milliseconds TimeToFirstFrame() const { return firstFrame_ - started_; }
    double ResidentMegabytes() const;

    // When the next frame was presented.
    Clock::time_point AwaitFrame();
    // Waits until no frame has come for this long.
    void AwaitStillness(std::chrono::milliseconds stillFor);
    Load Watch(std::chrono::milliseconds length);

private:
    std::chrono::nanoseconds ProcessorTime() const;

    Clock::time_point started_ = Clock::now();
    test::ChildProcess process_;
    Clock::time_point firstFrame_;
};

}  // namespace tarrowyn::bench
