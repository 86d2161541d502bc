// The headless host, through its standard input and output.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/headless_program.h"
#include "tests/support/sound_files.h"

namespace tarrowyn::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The probe exits with -1, of which the parent sees the low eight bits.
constexpr int kQuit = 255;

TEST(Protocol, AnswersEachLineWithWhatHappenedAndThenIdle) {
    const TemporaryHome home;
    home.Write("bell.wav", WaveFile({.seconds = 1}));
    ChildProcess probe({BuildPath("headless/probe")}, {{"TARROWYN_TICKS", "500"}});
    // All commands are sent ahead and the input is closed, so the answers must come out in order
    // without any timing. The end of the input reaches the probe as the quit key, the last line
    // expected.
    probe.Write("key n\nwait 10\nkey b\nkey n\nkey d\nmove 400 20\npress right\nkey Nothing\n");
    probe.CloseInput();

    // The clock starts at 500, the wait adds 10 and the one-second bell 18, hence 528. The move to
    // 400 is held inside the 320-pixel screen and reported as 318.
    EXPECT_EQ(probe.ReadAll(),
              "mode 640x480\naudio\nidle\n"
              "key 110 0\nticks 500\nidle\n"
              "idle\n"
              "key 98 0\nsound bell\nrung\nidle\n"
              "key 110 0\nticks 528\nidle\n"
              "key 100 0\nmode 320x200\nidle\n"
              "idle\n"
              "right 318 20\nidle\n"
              "Not a command: key Nothing\nidle\n"
              "key 188 8\n");
    EXPECT_EQ(probe.Wait(), kQuit);
}

TEST(Protocol, ShotShowsThePointerWhereItWasMoved) {
    const TemporaryHome home;
    HeadlessProgram probe("probe", home);
    probe.Key("d");
    probe.Move({100, 50});
    const Picture shot = probe.Shot();
    // The blue is the probe's own ground colour, so the pointer is the only difference. Its top
    // left corner lies on the point it was moved to.
    const Picture ground{{320, 200}, std::vector<platform::Rgb>(320 * 200, 0x0000FF)};
    EXPECT_EQ(ChangedArea(ground, shot).TopLeft(), (Point{100, 50}));
}

TEST(Protocol, ASignalEndsAProgramThatWaitsForInput) {
    const TemporaryHome home;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        HeadlessProgram probe("probe", home);
        // The signal arrives as the quit key, so the program prints the key and leaves by its
        // usual way.
        probe.Signal(signal);
        EXPECT_EQ(probe.AwaitExit(), kQuit);
        EXPECT_THAT(probe.Output(), EndsWith("key 188 8\n"));
    }
}

TEST(Protocol, WithASpeedAWaitTakesItsShareOfRealTime) {
    using namespace std::chrono;
    const TemporaryHome home;
    HeadlessProgram probe("probe", home, {.speed = 200});
    // Start-up has to be over before the clock is read, or it would count as part of the wait.
    ASSERT_TRUE(probe.AwaitIdle());
    const auto start = steady_clock::now();
    probe.Key("z");
    ASSERT_TRUE(probe.AwaitIdle());
    const auto taken = steady_clock::now() - start;
    // The share is 275 ms, so the lower bound leaves some room. The upper one allows for a slow
    // machine and is still well under the unshortened wait.
    EXPECT_GT(taken, 250ms);  // a 200th of 55 s
    EXPECT_LT(taken, 25s);
    EXPECT_THAT(probe.Output(), HasSubstr("key 122 0\n"));
}

}  // namespace
}  // namespace tarrowyn::test
