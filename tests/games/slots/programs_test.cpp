// The four programs, each as the front end starts it.
#include "tests/games/slots/machine_fixture.h"
#include "tests/support/headless_program.h"

namespace tarrowyn::slots {
namespace {

TEST_P(EveryMachineTest, ProgramPlaysAndBooksItsOwnGame) {
    test::HeadlessProgram program(ProgramName(machine_), home_, {.ticks = 1});
    const test::Picture before = test::Crop(program.Shot(), ReelWindow(machine_, 2));
    program.Click(ButtonArea(kLastBetButton));
    EXPECT_NE(test::ChangedArea(before, test::Crop(program.Shot(), ReelWindow(machine_, 2))),
              RECT{});
    EXPECT_EQ(program.Finish(), 255);

    // Whatever the spin won was left on the meter.
    const PlayerStuff saved = test::SavedPlayer(home_, "Ann.DAT");
    EXPECT_EQ(saved.bank, kBank - 3);
    EXPECT_EQ(saved.gameEarnings[GameNumber(machine_.game)], -3);
    EXPECT_EQ(home_.Read("QUIRN.$$$").has_value(), machine_.progressive);
}

}  // namespace
}  // namespace tarrowyn::slots
