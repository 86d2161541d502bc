// Plays game code in the test's own process, where its state can be set up and looked at:
//
//     Script script;
//     script.Click(kHelpButton);
//     script.Then([] { EXPECT_EQ(platform::ScreenSize(), platform::kDialogScreen); });
//     script.Key("Alt-Q");
//     EXPECT_EQ(script.Run(GameOfChance), Ending::Exited);
//
// Steps are queued, and Run takes one each time the game waits for input.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/headless/driver.h"
#include "tests/support/input.h"

namespace tarrowyn::test {

enum class Ending {
    Returned,
    Exited,      // by platform::Exit; see ExitStatus
    OutOfSteps,  // it waited for more input, and was left by an exception
};

// Hears the host for as long as it lives, also outside Run. One at a time.
class Script : public Input, private platform::headless::Driver {
public:
    using Action = std::function<void()>;

    Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() override;

    void Send(const std::string& line) override;
    // Calls `action` once the game has handled the steps before. Steps that it queues come next.
    void Then(Action action);
    // Calls `action` whenever the game waits and no step is left. The run goes on if it queues any.
    void WhenOutOfSteps(Action action);
    // The close button. The process is Closing() for good after it.
    void CloseWindow();
    // From now on the machine has no sound device to open.
    void RemoveSoundDevice() { hasSoundDevice_ = false; }
    // Calls `listener` with the name of each sound as it starts, in the midst of what the game
    // does.
    void WhenHeard(std::function<void(const std::string&)> listener) {
        whenHeard_ = std::move(listener);
    }

    Ending Run(const Action& game);

    // 0 to 255, if the last run ended by platform::Exit.
    std::optional<int> ExitStatus() const { return exitStatus_; }
    bool StepsLeft() const { return !steps_.empty(); }

private:
    // A line, no line for the close button, or an action.
    using Step = std::variant<std::optional<std::string>, Action>;

    std::optional<std::string> NextCommand() override;
    void Report(const std::string& line) override;
    void Print(std::string_view text) override { AddOutput(text); }
    void Exiting(int status) override;
    bool HasSoundDevice() override { return hasSoundDevice_; }

    std::deque<Step> steps_;
    Action whenOutOfSteps_;
    std::function<void(const std::string&)> whenHeard_;
    bool running_ = false;
    bool hasSoundDevice_ = true;
    std::optional<int> exitStatus_;
};

}  // namespace tarrowyn::test
