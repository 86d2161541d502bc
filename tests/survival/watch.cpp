// Linked into a headless game, this does what a test cannot do from outside. It aborts as soon as
// any seat's bank is negative, and it closes the window at an exact moment: at the start of the
// sound whose number, from 1, is in TARROWYN_CLOSE_AT_SOUND. It also takes several commands on
// a line, with semicolons between them, which spares a long run most of its waiting.
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "common/framework/seats.h"
#include "platform/console.h"
#include "platform/headless/driver.h"
#include "tests/support/chance.h"

namespace tarrowyn::test {
namespace {

void CheckBanks() {
    for (const PlayerStuff& seat : std::span(player).first<kSeats>()) {
        if (seat.bank >= 0) continue;
        platform::Warn(seat.pname + " has a bank of " + std::to_string(seat.bank));
        std::abort();
    }
}

// Looks at every sound and every wait for input, and leaves the talking to the usual driver.
class Watch : public platform::headless::Driver {
public:
    Watch() { platform::headless::SetDriver(this); }

private:
    std::optional<std::string> NextCommand() override {
        CheckBanks();
        std::string command;
        while (!std::getline(commands_, command, ';')) {
            const std::optional<std::string> line = usual_.NextCommand();
            if (!line) return std::nullopt;
            commands_ = std::istringstream(*line);
        }
        return command;
    }
    void Report(const std::string& line) override {
        CheckBanks();
        usual_.Report(line);
        if (line.starts_with("sound ") && ++sounds_ == closingSound_) std::raise(SIGTERM);
    }
    void Print(std::string_view text) override { usual_.Print(text); }

    Driver& usual_ = platform::headless::StandardInputDriver();
    const int closingSound_ = Setting("TARROWYN_CLOSE_AT_SOUND", 0);
    int sounds_ = 0;
    std::istringstream commands_;
};

Watch watch;

}  // namespace
}  // namespace tarrowyn::test
