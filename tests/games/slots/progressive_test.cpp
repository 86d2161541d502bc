// The pot, its file and its sign.
#include "games/slots/progressive.h"

#include <filesystem>

#include "common/display/clocks.h"
#include "common/display/random.h"
#include "common/display/screen.h"
#include "games/slots/credits.h"
#include "games/slots/digital_sign.h"
#include "tests/games/slots/machine_fixture.h"

namespace tarrowyn::slots {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Both ends are included. The test pots near 100 lie well outside the range, so they can't pass
// for a new pot.
const auto kIsNewPot = AllOf(Ge(4000), Le(10399));

// What a window of the sign reads, with a blank for a dark cell.
std::string ReadSign(RECT window) {
    // The middle of each segment: top, upper right, lower right, bottom, lower left, upper left,
    // middle.
    constexpr std::array<Point, 7> kProbes{
        {{7, 1}, {13, 7}, {13, 21}, {7, 28}, {1, 21}, {1, 7}, {7, 14}}};
    // Bit n stands for probe n, and the index of a shape is its digit: 0x06 has bits 1 and 2, the
    // two right segments, and stands at index 1. The closing 0 is a dark cell, at index 10.
    constexpr std::array kShapes{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0};
    std::string text;
    for (int left = window.left; left < window.right; left += 16) {
        int shape = 0;
        for (int segment = 0; segment < std::ssize(kProbes); ++segment) {
            if (getapixel(Point{left, window.top} + kProbes[segment]) == kBrightGreen)
                shape |= 1 << segment;
        }
        // A shape that is not in the list makes find return the end, index 11, so a half-drawn
        // digit reads as a question mark instead of passing for a number.
        text += "0123456789 ?"[std::ranges::find(kShapes, shape) - kShapes.begin()];
    }
    return text;
}

TEST(DigitalSign, ShowsThePotInBothWindows) {
    Set640x480Mode();
    // The sign has eight cells. Shorter amounts are padded on the left, and a ninth digit turns
    // the whole sign to nines.
    const std::vector<std::pair<Money, std::string>> cases{
        {56789012, "56789012"}, {1234, "    1234"}, {0, "       0"}, {123456789, "99999999"}};
    for (const auto& [pot, text] : cases) {
        DrawProgressives(pot);
        for (const RECT window : kSignWindows) EXPECT_EQ(ReadSign(window), text);
    }
}

TEST_F(MachineTest, PotFileIsReadAsFarAsItGoes) {
    const auto load = [] { return ProgressivePot::LoadProgData().Value(); };
    EXPECT_THAT(load(), kIsNewPot);
    StorePot(-1);
    EXPECT_THAT(load(), kIsNewPot);
    // The low byte comes first and missing bytes count as zero, so 10 + 10 * 256 = 2570. Writing
    // it back fills the file up to four bytes.
    home_.Write("QUIRN.$$$", Bytes{10, 10});
    EXPECT_EQ(load(), 2570);
    ProgressivePot::LoadProgData().WriteProgData();
    EXPECT_EQ(home_.Read("QUIRN.$$$"), (Bytes{10, 10, 0, 0}));
}

// A second name for the old file shows whether a kill could have caught it half written.
TEST_F(MachineTest, PotFileIsReplacedWhole) {
    StorePot(-1);
    std::filesystem::create_hard_link(home_.PathOf("QUIRN.$$$"), home_.PathOf("old"));
    // Writing into the existing file would also change what the name "old" shows. It keeps the
    // four 0xFF bytes of -1 only if a new file takes over the pot's name.
    ProgressivePot::LoadProgData().WriteProgData();
    EXPECT_THAT(StoredPot(), kIsNewPot);
    EXPECT_EQ(home_.Read("old"), Bytes(4, 0xFF));
}

TEST_F(MachineTest, PotTakesAnEighthEvenOnTheKeyThatQuits) {
    StorePot(100);
    gCredits = 100;
    const ReelPositions losing = StopThatWins(kWyrnsHoard, 0);
    // Six plays of three coins make 18, an eighth of which is 2 in whole units. Five plays would
    // give 15 / 8 = 1, so 102 at the end needs the last play too.
    for (int play = 0; play < 6; ++play) BetAndStopAt(3, losing);
    script_.Then([&] { EXPECT_EQ(StoredPot(), 100); });
    script_.Key("Alt-Q");
    EXPECT_EQ(Run(kWyrnsHoard), test::Ending::Exited);
    EXPECT_EQ(StoredPot(), 102);
}

TEST_F(MachineTest, PotGrowsOnTheSignAndIsSometimesWonElsewhere) {
    const auto shown = [] { return std::stoi(ReadSign(kSignWindows[0])); };
    StorePot(100);
    script_.Key("Up");
    script_.Then([&] { EXPECT_EQ(shown(), 100); });
    script_.Wait(50);
    script_.Then([&] {
        EXPECT_THAT(shown(), AllOf(Ge(101), Le(103)));
        std::uint16_t seed = 0;
        // Finds a seed whose first randomer(5600) gives 334. The search uses up that draw, so the
        // seed is set again below to have it come next.
        do {
            SeedRandom(++seed);
        } while (randomer(5600) != 334);
        SeedRandom(seed);
        cclok = 0;
    });
    script_.Wait(2);
    Run(kWyrnsHoard);
    EXPECT_THAT(StoredPot(), kIsNewPot);
    EXPECT_THAT(script_.Sounds(), testing::ElementsAre("jackpot"));
}

}  // namespace
}  // namespace tarrowyn::slots
