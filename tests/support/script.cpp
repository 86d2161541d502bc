/*
 * Feeds a queue of lines, window closings and actions to game code that runs in this process. The
 * constructor makes the script the headless platform's driver; from then on the platform asks
 * NextCommand for input and hands over what it reports and exits with. As the game holds the
 * thread, an Ending thrown from inside these callbacks unwinds it back to Run.
 */
#include "tests/support/script.h"

#include <stdexcept>
#include <utility>

namespace tarrowyn::test {

Script::Script() {
    platform::headless::SetDriver(this);
}

Script::~Script() {
    platform::headless::SetDriver(nullptr);
}

void Script::Send(const std::string& line) {
    steps_.emplace_back(std::optional(line));
}

void Script::Then(Action action) {
    steps_.emplace_back(std::move(action));
}

void Script::WhenOutOfSteps(Action action) {
    whenOutOfSteps_ = std::move(action);
}

// An empty optional in the queue stands for the close button, and NextCommand passes it on as no
// line.
void Script::CloseWindow() {
    steps_.emplace_back(std::optional<std::string>());
}

Ending Script::Run(const Action& game) {
    Ending ending = Ending::Returned;
    // An exit status from an earlier run must not be taken for one of this run.
    exitStatus_.reset();
    running_ = true;
    try {
        game();
    } catch (Ending thrown) {
        ending = thrown;
    }
    running_ = false;
    return ending;
}

std::optional<std::string> Script::NextCommand() {
    for (;;) {
        // The callback may queue steps, so the queue is looked at again before the run is given
        // up.
        if (steps_.empty() && whenOutOfSteps_) whenOutOfSteps_();
        // Outside Run nobody would catch an Ending, so this is an ordinary error instead.
        if (steps_.empty() && !running_) throw std::logic_error("waited for input outside Run");
        if (steps_.empty()) throw Ending::OutOfSteps;

        const Step step = std::move(steps_.front());
        steps_.pop_front();
        if (const auto* const line = std::get_if<std::optional<std::string>>(&step)) return *line;

        // The action starts with an empty queue, so what it queues lands ahead of what was
        // waiting: if A queues X while B and C wait, the order becomes X, B, C.
        const std::deque<Step> later = std::exchange(steps_, {});
        std::get<Action>(step)();
        steps_.insert(steps_.end(), later.begin(), later.end());
    }
}

void Script::Report(const std::string& line) {
    if (Hear(line) && whenHeard_ && line.starts_with("sound ")) whenHeard_(Sounds().back());
}

void Script::Exiting(int status) {
    // Letting the process end with status 0 would pass the test.
    if (!running_) throw std::logic_error("exit " + std::to_string(status) + ": " + Output());
    // Set before the throw, since nothing after it runs and Run returns only the Ending.
    exitStatus_ = status;
    throw Ending::Exited;
}

}  // namespace tarrowyn::test
