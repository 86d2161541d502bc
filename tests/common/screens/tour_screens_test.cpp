/*
 * Checks the screens that a tournament shows when it is over and when a quota is met. Screen seats
 * a person and returns the action that opens the screen, and script plays the queued clicks and
 * checks against it. The screen either ends the program with a status that tells which button was
 * clicked, or returns to the table.
 */
#include "common/framework/upcalls.h"
#include "common/screens/tour_layout.h"
#include "tests/common/screens/dialog_fixture.h"
#include "tests/support/picture.h"

namespace tarrowyn::test {
namespace {

class TourScreenTest : public DialogTest {
protected:
    // The bookkeeping has taken the person off the table by now.
    static Script::Action Screen(Tournament kind, TourFlag flag) {
        // Ann is seated as soon as Screen is called, before the script runs; the returned action
        // carries only the flag.
        PlayerStuff& ann = Seat(1, "Ann", 1250);
        ann.tournament = kind;
        ann.chair = kNoChair;
        return [flag] { HandleTourScreen(1, flag); };
    }
};

TEST_F(TourScreenTest, TheEndScreenGivesTheResultAndItsFirstButtonEndsWithOne) {
    ExpectText("Black Jack Tournament", {100, 43}, 3, 130);
    ExpectText("1000", {150, 64}, 3);
    ExpectText("1250", {150, 86}, 3);
    // The gain in percent: 250 won on a start of 1000.
    ExpectText("25", {150, 108}, 3);
    ExpectText("Ann.BJF", {135, 137}, 3);
    script.Click(kEndButtons[kEndPlayAnother].area);
    script.Run(Screen(Tournament::Blackjack, TourFlag::Over));
    EXPECT_EQ(script.ExitStatus(), 1);
    EXPECT_FALSE(home.Read("Ann.BJT")) << "the running file must not come back";
}

TEST_F(TourScreenTest, SlidingFromOneButtonToTheOtherOnlyClicks) {
    script.Move(kEndButtons[kEndPlayAnother].area.Centre());
    script.Send("press left");
    script.Move(kEndButtons[kEndLeave].area.Centre());
    script.Send("release left");
    script.Click(kEndButtons[kEndLeave].area);
    script.Run(Screen(Tournament::Grand, TourFlag::Over));
    EXPECT_EQ(script.ExitStatus(), 0);
    // The slide alone makes two press noises and no release; the last pair belongs to the real
    // click on Leave.
    EXPECT_THAT(script.Sounds(),
                testing::ElementsAre("buttndwn", "buttndwn", "buttndwn", "buttnup"));
}

TEST_F(TourScreenTest, TheLightsGoRoundInThreeStepsOfTwoTicks) {
    std::vector<Picture> frames;
    for (int tick = 0; tick <= 6; ++tick) {
        script.Then([&] { frames.push_back(CurrentScreen()); });
        script.Wait(1);
    }
    script.Run(Screen(Tournament::Slots, TourFlag::Over));
    // Frames 0 and 1 show the first step, 2 and 3 the second, 4 and 5 the third, and frame 6 the
    // first again. The string only compares with frame 0, so the line below also tells the second
    // step from the third.
    std::string asAtFirst;
    for (const Picture& frame : frames) asAtFirst += frame.pixels == frames[0].pixels ? 'y' : 'n';
    EXPECT_EQ(asAtFirst, "yynnnny");
    EXPECT_NE(frames.at(2).pixels, frames.at(4).pixels);
}

TEST_F(TourScreenTest, AMetQuotaLeadsBackToATable) {
    for (const Tournament kind : {Tournament::Grand, Tournament::Blackjack}) {
        script.Click(kQuotaButtons[0].area);
        ExpectReturnToTable(Screen(kind, TourFlag::QuotaMet));
    }
}

TEST_F(TourScreenTest, AMetQuotaEndsAMachinesProgram) {
    script.Click(kQuotaButtons[0].area);
    // The grand and blackjack tournaments go back to a table here, but a slots quota ends the
    // program with status 0.
    script.Run(Screen(Tournament::Slots, TourFlag::QuotaMet));
    EXPECT_EQ(script.ExitStatus(), 0);
}

}  // namespace
}  // namespace tarrowyn::test
