#include "games/slots/progressive.h"

#include <tuple>
#include <utility>

#include "common/display/clocks.h"
#include "common/display/mouse.h"
#include "common/display/random.h"
#include "common/display/sound.h"
#include "games/slots/cabinet.h"
#include "games/slots/digital_sign.h"
#include "games/slots/panels.h"
#include "platform/files.h"

namespace tarrowyn::slots {
namespace {

constexpr int kLeastNewPot = 4000;
constexpr int kNewPotSpread = 6400;
constexpr int kCoinsPerShare = 8;

constexpr int kFirstStepTicks = 50;
constexpr int kLeastStepTicks = 19;
constexpr int kStepTicksSpread = 100;
constexpr int kLargestStep = 3;
// At each step the pot is won elsewhere if this ticket is drawn.
constexpr int kTickets = 5600;
constexpr int kWinningTicket = 334;

Money NewPot() {
    return kLeastNewPot + randomer(kNewPotSpread);
}

}  // namespace

ProgressivePot ProgressivePot::LoadProgData() {
    if (const auto file = platform::ReadFile(kProgressivePath)) {
        // A negative pot would take money from its winner.
        if (const Money stored = ByteReader(*file).I32(); stored >= 0)
            return ProgressivePot(stored);
    }
    return ProgressivePot(NewPot());
}

void ProgressivePot::WriteProgData() const {
    Bytes bytes;
    Append32(bytes, progressive_);
    // The pot is the house's, so a failure costs the player nothing and is not worth a message.
    std::ignore = platform::ReplaceFile(kProgressivePath, bytes);
}

Money ProgressivePot::Win() {
    return std::exchange(progressive_, NewPot());
}

void ProgressivePot::TakeShare() {
    AddMoney(progressive_, std::exchange(currentProgAdd_, 0) / kCoinsPerShare);
    WriteProgData();
}

void ProgressivePot::StartTicker() {
    cclok = kFirstStepTicks;
}

void ProgressivePot::HandleProgressive() {
    if (cclok != 0) return;
    if (randomer(kTickets) == kWinningTicket) {
        const HiddenCursor hidden;
        progressive_ = NewPot();
        WriteProgData();
        DisplaySLPrompt("Progressive Pot Just Paid Out");
        StartEffect(Effect::Jackpot, Wait::Yes);
    } else {
        AddMoney(progressive_, 1 + randomer(kLargestStep));
        if (CurrentView() == View::Top) DrawProgressives(progressive_);
    }
    cclok = kLeastStepTicks + randomer(kStepTicksSpread);
}

}  // namespace tarrowyn::slots
