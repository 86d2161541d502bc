// One of the programs in build/headless, played through the line protocol:
//
//     HeadlessProgram craps("craps", home, {.ticks = 7});
//     craps.Click(kPassLine);
//     EXPECT_THAT(craps.TakeSounds(), Contains("1chpdrp"));
//     EXPECT_EQ(craps.Finish(), 255);
//
// Each step returns when the program has handled it and is idle again, or has ended. Steps sent to
// a program that has ended are ignored.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/input.h"
#include "tests/support/picture.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

struct Launch {
    std::vector<std::string> arguments;
    // The tick count at the start, and so the seed.
    std::optional<int> ticks;
    // For linked stations: the real clock, so many times faster. The constructor and the steps then
    // leave the program to go on by itself, since it may be waiting for another station.
    std::optional<int> speed;
    Environment environment;
};

class HeadlessProgram : public Input {
public:
    HeadlessProgram(const std::string& name, const TemporaryFolder& home,
                    const Launch& launch = {});

    // Waits until the program is idle before it sends the line.
    void Send(const std::string& line) override;
    // In virtual time a program reads a line only when it is idle, so lines written at once are
    // handled as if each had waited for the idle before it; only the round trips are saved.
    void SendTogether(const std::vector<std::string>& lines) override;
    // Sends the line and does not wait for its outcome.
    void Post(const std::string& line);
    // Waits until it is idle; false when it has ended instead.
    bool AwaitIdle();
    // Whether it is idle now or within this time. For playing several programs in turn.
    bool IsIdle(std::chrono::milliseconds within = {});
    // Whether the end of its output has been seen.
    bool Ended() const { return ended_; }

    Picture Shot();

    void Signal(int signal) const { process_.Signal(signal); }
    // Ends its input, which closes the window, and waits for the end. The exit status, from 0 to
    // 255, or minus the signal that killed it.
    int Finish();
    // The same for a program that is to end by itself.
    int AwaitExit();

private:
    void ReadLine();

    ChildProcess process_;
    bool linked_;
    bool idle_ = false;
    bool ended_ = false;
};

}  // namespace tarrowyn::test
