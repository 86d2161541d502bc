// A slot machine that runs in the test's own process, with reels that can be told where to stop.
#pragma once

#include <gmock/gmock.h>

#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "games/slots/layout.h"
#include "games/slots/machines.h"
#include "games/slots/rules.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn::slots {

inline const auto kEveryMachine =
    testing::Values(&kWyrnsHoard, &kFathomBelle, &kBumbleOrchard, &kFarJourney);
std::string ProgramName(const Machine& machine);
inline const auto kByProgram = [](const auto& info) { return ProgramName(*info.param); };

// Calls `visit` with every way in which the reels can stop.
void ForEveryStop(const Machine& machine, const std::function<void(const ReelPositions&)>& visit);
// A stop that wins just so much with three coins.
ReelPositions StopThatWins(const Machine& machine, int winnings);
ReelPositions JackpotStop(const Machine& machine);

// The rows of the cabinet that a view shows.
inline constexpr RECT kWindow{0, 0, kScreenWidth, kScrollWindowRows};

constexpr RECT ButtonArea(int number) {
    return kMachineButtons[number - 1].area;
}
// The colours of a rectangle of the screen, without the pointer.
Bytes PixelsOf(RECT area);

class MachineTest : public testing::Test {
protected:
    static constexpr Money kBank = 1000;

    MachineTest() { test::SeatPlayers(home_, {test::Person("Ann", kBank)}); }

    // These queue steps.
    void Bet(int coins) { script_.Click(ButtonArea(kFirstBetButton + coins - 1)); }
    void BetAndStopAt(int coins, const ReelPositions& stop);
    void CashOut() { script_.Click(ButtonArea(kCashOutButton)); }

    test::Ending Run(const Machine& machine);
    Money SavedBank() const { return test::SavedPlayer(home_, "Ann.DAT").bank; }
    void StorePot(Money pot) const;
    Money StoredPot() const;

    test::TemporaryHome home_;
    test::Script script_;
};

class EveryMachineTest : public MachineTest, public testing::WithParamInterface<const Machine*> {
protected:
    const Machine& machine_ = *GetParam();
};

}  // namespace tarrowyn::slots
