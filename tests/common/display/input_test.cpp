/*
 * Feeds scripted keys, moves and clicks to the input code and checks the events, the pointer's
 * shape and the length of pauses. The fixture sets up screen, mouse and interrupts; a test then
 * adds input to the script, and Queued runs it before emptying the queue. Pointer tests compare
 * the screen with and without the cursor, while timing tests compare platform::Now before and
 * after a wait. The code under test keeps state in globals such as Mevent, bclok and gMode, which
 * the tests read or set directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/display/clocks.h"
#include "common/display/input_queue.h"
#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/display/screen.h"
#include "platform/devices.h"
#include "tests/support/picture.h"
#include "tests/support/script.h"

namespace tarrowyn::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class Inputs : public ::testing::Test {
protected:
    // The mouse is set up after the screen mode; the dialog pointer test repeats both calls in
    // this order when it changes mode.
    Inputs() {
        Set640x480Mode();
        SetMouseInterrupt();
        SetInterrupts();
    }

    // Lets the script's input pile up in the queue, and gives all that it then holds.
    std::vector<MouseEvents> Queued() {
        // The callback never returns by itself, so Run has to end it once the script is used up.
        // Nothing takes events out meanwhile, which lets the queue merge moves and fill up.
        script.Run([] {
            for (;;) {
                platform::WaitForInput();
                HandleKeyboard();
            }
        });
        // Each call to GetMouseEvent leaves its event in the global Mevent, so it is copied before
        // the next call.
        std::vector<MouseEvents> events;
        while (GetMouseEvent() != EventType::None) events.push_back(Mevent);
        return events;
    }

    // The part of the screen that the pointer covers once it has been moved to `at`.
    RECT PointerAt(Point at) {
        // Queued is called only to run the move. The screen is saved with the pointer on it before
        // HiddenCursor takes the pointer away, so the two pictures differ just where it was.
        script.Move(at);
        Queued();
        const Picture shown = CurrentScreen();
        const HiddenCursor hidden;
        return ChangedArea(CurrentScreen(), shown);
    }

    // A pointer pixel of the same colour as the ground would be missing from the measured area,
    // hence one plain colour everywhere.
    static void PaintGround() {
        vgapalette[kFelt] = {0, 40, 0};
        ApplyPalette();
        FillRect({0, 0, kScreenWidth, kScreenHeight}, kFelt);
    }

    Script script;
};

TEST_F(Inputs, KeysArriveWithTheirCodes) {
    const std::vector<std::pair<std::string, int>> keys{
        {"Alt-Q", 0xBC}, {"Alt-M", 0xC0}, {"Alt-S", 'S'}, {"S", 'S'},    {"s", 's'},  {"Up", 1},
        {"Right", 2},    {"Down", 3},     {"Left", 4},    {"Enter", 13}, {"Esc", 27}, {"F1", 0x80}};
    for (const auto& [name, code] : keys) {
        script.Key(name);
        const std::vector<MouseEvents> events = Queued();
        ASSERT_FALSE(events.empty()) << name;
        // Only the last event is compared; any ahead of it do not matter.
        EXPECT_EQ(events.back().key, code) << name;
    }
}

TEST_F(Inputs, MovesMergeAndAFullQueueDropsTheNewest) {
    // The move to 1, 1 merges with the click's own move to 20, 31, and 2, 2 gives way to 3, 3. The
    // button events between them keep the two groups apart.
    script.Move({1, 1});
    script.Click(Point{20, 31});
    script.Move({2, 2});
    script.Move({3, 3});
    std::vector<std::pair<EventType, Point>> seen;
    for (const MouseEvents& event : Queued()) seen.emplace_back(event.act, event.position);
    EXPECT_THAT(seen, ElementsAre(std::pair{EventType::Move, Point{20, 31}},
                                  std::pair{EventType::LeftPress, Point{20, 31}},
                                  std::pair{EventType::LeftRelease, Point{20, 31}},
                                  std::pair{EventType::Move, Point{3, 3}}));

    // Of 33 keys the queue keeps 32, so the final b is lost.
    script.Type(std::string(32, 'a') + "b");
    const std::vector<MouseEvents> events = Queued();
    ASSERT_EQ(events.size(), 32U);
    EXPECT_EQ(events.back().key, 'a');
}

TEST_F(Inputs, PointerIsAHandOverTheTableAndAnArrowElsewhere) {
    PaintGround();
    // Row 411 is the last that shows the hand; one row lower the arrow appears.
    const RECT hand = PointerAt({100, 411});
    const RECT arrow = PointerAt({100, 412});
    EXPECT_EQ(hand.TopLeft(), (Point{100, 411}));
    EXPECT_LT(arrow.Width(), hand.Width());

    SetChipsInCursor(10);
    EXPECT_EQ(PointerAt({100, 100}).Extent(), (Size{31, 30}));
    // Pixels wrapped to column 0 would make the left edge 0 instead of 630.
    EXPECT_EQ(PointerAt({630, 100}).left, 630) << "wrapped round the edge";
    gMode = Mode::HandsOff;
    EXPECT_EQ(PointerAt({100, 100}).Extent(), arrow.Extent());
}

TEST_F(Inputs, APointerAtRestCostsNoFrames) {
    PointerAt({100, 100});
    // Presenting first means that ScreenChanged reports only what follows.
    platform::PresentScreen();
    ShowCursor();
    EXPECT_FALSE(platform::ScreenChanged());
    SetChipsInCursor(1);
    EXPECT_TRUE(platform::ScreenChanged());
}

TEST_F(Inputs, DialogPointerStopsShortOfTheEdge) {
    Set320x200Mode();
    SetMouseInterrupt();
    PaintGround();
    // Right and bottom are exclusive, so the pointer covers column 318 in rows 198 and 199.
    EXPECT_EQ(PointerAt({319, 199}), (RECT{318, 198, 319, 200}));
}

// Waking costs an idle program more than anything else that it does.
TEST_F(Inputs, AnIdleProgramWakesOnlyForTheTicksThatACountdownAwaits) {
    constexpr int kPause = 40;
    struct Waking {
        int wakeUps = 0;
        platform::Duration countdownOver{0};
        platform::Duration pauseOver{0};
    };
    // Counts how often the program wakes during a pause and notes when bclok is first seen at 0.
    // The pause ends on a tick boundary: begun at 3.4 ticks, a wait of 40 ends at tick 43.
    const auto idleFor = [this](int ticks) {
        const platform::Duration start = platform::Now();
        script.Wait(ticks);
        Waking waking;
        script.Run([&waking] {
            for (;; ++waking.wakeUps) {
                platform::WaitForInput();
                if (bclok == 0 && waking.countdownOver == platform::Duration{0}) {
                    waking.countdownOver = platform::Now();
                }
            }
        });
        waking.pauseOver = platform::Now();
        EXPECT_EQ(waking.pauseOver, platform::kTick * (start / platform::kTick + ticks));
        return waking;
    };

    // Without a countdown 10 wake-ups are the limit. A countdown of 1000 outlasts the pause and
    // needs all 40 ticks; one of 5 allows 15 wake-ups, 5 for itself and 10 for the rest.
    EXPECT_LE(idleFor(kPause).wakeUps, kPause / 4);
    bclok = 1000;
    EXPECT_GE(idleFor(kPause).wakeUps, kPause);
    bclok = 5;
    const platform::Duration start = platform::Now();
    const Waking waking = idleFor(kPause);
    EXPECT_EQ(waking.countdownOver, platform::kTick * (start / platform::kTick + 5));
    EXPECT_LE(waking.wakeUps, 5 + kPause / 4);
}

TEST_F(Inputs, PausesLastAsLongAsAsked) {
    const auto timeOf = [](auto pause) {
        const platform::Duration start = platform::Now();
        pause();
        return platform::Now() - start;
    };
    // A countdown still standing at 2 must not lengthen Delay(0).
    bclok = 2;
    EXPECT_EQ(timeOf([] { Delay(0); }), 0ms);
    EXPECT_EQ(timeOf([] { Delay(5); }), 5 * platform::kTick);
    EXPECT_EQ(bclok, 0);
    EXPECT_EQ(timeOf([] { Animate(7, 200ms, [](int) {}); }), 200ms);
    // Before calibrate has run, mydelay takes no time, so the order of these calls matters.
    EXPECT_EQ(timeOf([] { mydelay(2000); }), 0ms);
    calibrate();
    EXPECT_EQ(timeOf([] { mydelay(2000); }), 2s);
}

}  // namespace
}  // namespace tarrowyn::test
