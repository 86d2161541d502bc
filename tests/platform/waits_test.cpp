// The clock, and the input that arrives in its waits.
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/run_state.h"
#include "platform/sound_kit.h"
#include "platform/video.h"
#include "tests/support/script.h"
#include "tests/support/sound_files.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// The handlers are lambdas that capture nothing, so what they record has to lie outside the
// fixture.
int ticks = 0;
std::vector<std::pair<unsigned, unsigned>> reports;
// Of the handlers, which live as long as the program.
const RunState atStart(ticks, reports);

class Waits : public testing::Test {
protected:
    Waits() {
        SetVideoMode(VideoMode::Table);
        SetTickHandler([] { ++ticks; });
        SetMouseHandler([](unsigned what, unsigned down) { reports.emplace_back(what, down); });
    }

    void PlaySteps() {
        // The loop has no end of its own; Run breaks out of it when the script has no step left.
        script.Run([] {
            for (;;) WaitForInput();
        });
    }

    test::Script script;
};

TEST_F(Waits, DeliverEveryTickOnce) {
    const std::uint32_t start = TicksSinceMidnight();
    for (int frame = 0; frame < 600; ++frame) Sleep(kFrame);
    // The 600 frames end between tick 182 and tick 183, so WaitForTick sleeps only the remainder
    // and leaves the clock at exactly 183 ticks.
    EXPECT_EQ(ticks, 182);
    WaitForTick();
    EXPECT_EQ(Now(), 183 * kTick);

    script.Wait(7);
    script.Move({1, 1});
    PlaySteps();
    // The move costs no time, so the seven ticks waited make 183 + 7 = 190.
    EXPECT_EQ(ticks, 190);
    EXPECT_EQ(TicksSinceMidnight() - start, 190);
}

TEST_F(Waits, ReportTheMouseAndFindItAgainOnAnotherScreen) {
    script.Move({400, 240});
    // Pressing a button that is already down is not reported, so these four lines add only three
    // reports to the move's.
    for (const char* line : {"press left", "press left", "press right", "release left"}) {
        script.Send(line);
    }
    PlaySteps();
    EXPECT_THAT(reports, ElementsAre(Pair(kMoved, 0), Pair(kLeftPressed, kLeftButton),
                                     Pair(kRightPressed, kLeftButton | kRightButton),
                                     Pair(kLeftReleased, kRightButton)));
    // The vertical distance counts double: 400 - 410 = -10, but (240 - 200) * 2 = 80.
    EXPECT_EQ(ReadMotionCounters({410, 200}), (Point{-10, 80}));

    reports.clear();
    SetVideoMode(VideoMode::Dialog);
    SetMouseHandler([](unsigned what, unsigned down) { reports.emplace_back(what, down); });
    PlaySteps();
    // No step is left in the script, yet the change of screen brings one report, with the right
    // button still held from before.
    EXPECT_THAT(reports, ElementsAre(Pair(kMoved, kRightButton)));
    // On a screen of 320 by 200 the same spot is 200, 100, and the doubled vertical count turns
    // that into 200, 200.
    EXPECT_EQ(ReadMotionCounters({}), (Point{200, 200}));
}

TEST_F(Waits, KeepKeysInOrderWithoutSpinningOnOnesThatAreNotTaken) {
    // Each entry expects a character, a scan code and a shift state. A key without a character has
    // 0 in the first place.
    const std::vector<std::pair<std::string, std::array<int, 3>>> keys = {
        {"s", {'s', 0x1F, 0}},         {"S", {'S', 0x1F, kLeftShift}},
        {"Space", {' ', 0x39, 0}},     {"-", {'-', 0x0C, 0}},
        {"Esc", {0x1B, 0x01, 0}},      {"Up", {0, 0x48, 0}},
        {"Alt-Q", {0, 0x10, kAlt}},    {"Alt-M", {0, 0x32, kAlt}},
        {"Alt-=", {0, 0x83, kAlt}},    {"Shift-F1", {0, 0x54, kLeftShift}},
        {"Ctrl-c", {3, 0x2E, kCtrl}},  {"Ctrl-PgUp", {0, 0x84, kCtrl}},
        {"Ctrl-Break", {0, 0, kCtrl}},
    };
    for (const auto& [name, codes] : keys) script.Key(name);
    PlaySteps();

    for (const auto& [name, codes] : keys) {
        const KeyStroke key = ReadKey().value();
        EXPECT_EQ((std::array<int, 3>{key.character, key.scanCode, key.shiftState}), codes) << name;
        const auto ending =
            name == "Ctrl-Break" ? test::Ending::OutOfSteps : test::Ending::Returned;
        // A key still unread makes the wait return at once. After the last one, Ctrl-Break,
        // nothing is waiting, so the wait goes on until the script runs out.
        EXPECT_EQ(script.Run(WaitForInput), ending) << "after " << name;
    }
}

TEST_F(Waits, ForASoundLastAsLongAsItDoesUntilTheWindowIsClosed) {
    const test::TemporaryHome home;
    home.Write("bell.wav", test::WaveFile({.seconds = 0.25}));
    ASSERT_TRUE(StartWorx());
    EXPECT_FALSE(PlayWAVFile("c:\\wyrn\\missing.wav"));
    ASSERT_TRUE(PlayWAVFile("c:\\wyrn\\BELL.WAV"));
    WaitForVOC();
    EXPECT_EQ(Now(), 250ms);

    ASSERT_TRUE(PlayWAVFile("c:\\wyrn\\BELL.WAV"));
    script.CloseWindow();
    script.Run(WaitForInput);
    EXPECT_FALSE(VOCPlaying());
    EXPECT_FALSE(PlayWAVFile("c:\\wyrn\\BELL.WAV"));
    EXPECT_THAT(script.Sounds(), ElementsAre("bell", "bell"));

    // A countdown still runs out, and every poll finds Alt-Q.
    ticks = 0;
    // Ten ticks of sleep cross ten tick boundaries wherever they start; the eleventh tick passes
    // in WaitForInput.
    Sleep(10 * kTick);
    WaitForInput();
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(ReadKey().value().scanCode, 0x10);
    EXPECT_EQ(ReadKey().value().shiftState, kAlt);
}

}  // namespace
}  // namespace tarrowyn::platform
