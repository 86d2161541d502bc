/*
 * Plays a table plainly and notes, for each line sent, the saved files and the sound count before
 * and after it, and the time it took. A Replay sends such lines again to bring a fresh home and
 * program to the same point. RecordSession drives a Recorder, which itself wraps a Replay of no
 * steps.
 */
#include "tests/survival/plain_session.h"

#include <stdexcept>

namespace tarrowyn::test {
namespace {

constexpr Money kFirstPot = 5000;
constexpr std::size_t kMostSteps = 20000;

// Lets the house be filled inside Replay's initializer list, before its program starts.
const TemporaryFolder& Opened(const TemporaryFolder& home, const Table& table) {
    OpenHouse(home, table);
    return home;
}

class Recorder : public Input {
public:
    explicit Recorder(const Table& table) : game_(table, {}) {}

    void Send(const std::string& line) override {
        const Savings before(game_.home);
        const int soundsBefore = SoundsSoFar();
        const auto start = std::chrono::steady_clock::now();
        game_.program.Send(line);
        const auto took = std::chrono::steady_clock::now() - start;
        steps.push_back(Step{line, before, Savings(game_.home), soundsBefore, SoundsSoFar(),
                             std::chrono::duration_cast<std::chrono::microseconds>(took)});
    }

    std::vector<Step> steps;

private:
    int SoundsSoFar() const { return static_cast<int>(game_.program.Sounds().size()); }

    Replay game_;
};

}  // namespace

void OpenHouse(const TemporaryFolder& home, const Table& table) {
    std::vector guests{Person("Ann", kFirstBank), Computer(0), Computer(1)};
    if (IsSlotMachine(table.game)) guests.resize(1);
    SeatPlayers(home, guests);
    // Savings reads this file from the first step on, so it has to exist.
    Bytes pot;
    Append32(pot, kFirstPot);
    home.Write(kPotFile, pot);
}

std::vector<Step> RecordSession(const Table& table, const std::function<bool(Steps)>& enough) {
    Recorder recorder(table);
    std::vector<Step>& steps = recorder.steps;
    for (std::size_t count = 1; count < kMostSteps; ++count) {
        // One PlayPlainly may add many steps, and must add at least one, yet `enough` is asked at
        // each count: if 10 are added and 7 are enough, 7 are returned.
        if (count > steps.size()) table.PlayPlainly(recorder);
        if (enough(Steps(steps).first(count))) return {steps.begin(), steps.begin() + count};
    }
    throw std::runtime_error("plain play gets nowhere at " + table.program);
}

Replay::Replay(const Table& table, Steps steps, const Environment& settings)
    : program("watched_" + table.program, Opened(home, table), {.environment = settings}) {
    for (const Step& step : steps) program.Send(step.line);
}

}  // namespace tarrowyn::test
