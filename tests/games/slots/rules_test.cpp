/*
 * Checks the rules of the slot machines as plain function calls, with no screen, script or saved
 * player. Evaluate is run over every stop of four machines and then on chosen stops where the
 * number of coins decides the result. The spin lengths are sampled from a fixed seed and judged by
 * their extremes, and the funding of a bet is tried at the amounts where the answer changes.
 */
#include "common/display/random.h"
#include "tests/games/slots/machine_fixture.h"

namespace tarrowyn::slots {
namespace {

TEST(SlotRules, WinsSummedOverEveryStop) {
    using Totals = std::array<int, kMaxCoins>;
    // The columns are totals for one, two and three coins. A change to a strip or a payout shows
    // up here unless its effects cancel out. On the last three machines two coins bring exactly
    // four times the total of one, as in 18784 * 4 = 75136, but not on the first.
    const std::vector<std::pair<const Machine*, Totals>> cases{
        {&kWyrnsHoard, {12608, 45632, 109392}},
        {&kFathomBelle, {18784, 75136, 193056}},
        {&kBumbleOrchard, {53581, 214324, 498429}},
        {&kFarJourney, {1714000, 6856000, 15750000}},
    };
    for (const auto& row : cases) {
        const Machine& machine = *row.first;
        Totals totals{};
        ForEveryStop(machine, [&](const ReelPositions& stop) {
            for (int coins = 1; coins <= kMaxCoins; ++coins) {
                totals[coins - 1] += Evaluate(machine, stop, coins).winnings;
            }
        });
        EXPECT_EQ(totals, row.second) << machine.name;
    }
}

TEST(SlotRules, JackpotNeedsThreeCoinsAndThePotALoneWin) {
    struct Case {
        const Machine* machine;
        ReelPositions stop;
        int coins;
        int winnings;
        bool jackpot;
    };
    // The first three stops of kWyrnsHoard are the same symbols moved by one place on each reel,
    // with 31 coming before 0. The middle row pays from one coin, the top row from two and the
    // bottom row from three.
    const std::vector<Case> cases{
        {&kWyrnsHoard, {0, 6, 2}, 1, 1000, false},  // in the middle row
        {&kWyrnsHoard, {0, 6, 2}, 3, 2500, true},
        {&kWyrnsHoard, {31, 5, 1}, 1, 0, false},  // in the top row, past the end of a strip
        {&kWyrnsHoard, {31, 5, 1}, 2, 1600, false},
        {&kWyrnsHoard, {1, 7, 3}, 2, 0, false},  // in the bottom row
        {&kWyrnsHoard, {1, 7, 3}, 3, 2500, true},
        {&kFathomBelle, {31, 7, 10}, 2, 2000, false},
        {&kFathomBelle, {31, 7, 10}, 3, 4000, true},
        {&kBumbleOrchard, {6, 13, 27}, 3, 3012, true},  // with wins on the other lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stop) + " with " + std::to_string(c.coins));
        const Outcome outcome = Evaluate(*c.machine, c.stop, c.coins);
        EXPECT_EQ(outcome.winnings, c.winnings);
        EXPECT_EQ(outcome.jackpot, c.jackpot);
    }

    // The same stop with the same coins is a jackpot in the table above. Its wins on other lines
    // rule it out once the machine has a pot.
    Machine withPot = kBumbleOrchard;
    withPot.progressive = true;
    EXPECT_FALSE(Evaluate(withPot, {6, 13, 27}, 3).jackpot);
}

TEST(SlotRules, EachReelRunsOnAfterTheOneBefore) {
    // The starting values lie beyond any expected result, so the first spin replaces them all.
    SpinLengths least{999, 999, 999, 999};
    SpinLengths most{};
    SeedRandom(1);
    for (int spin = 0; spin < 2000; ++spin) {
        const SpinLengths lengths = DrawSpinLengths(kMaxReels);
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // Lengths are counted from the start of the spin, so a reel's own share is its lead
            // over the reel before: 40 and then 60 give 20.
            const int further = lengths[reel] - (reel == 0 ? 0 : lengths[reel - 1]);
            least[reel] = std::min(least[reel], further);
            most[reel] = std::max(most[reel], further);
        }
    }
    EXPECT_EQ(least, (SpinLengths{32, 16, 16, 16}));
    EXPECT_EQ(most, (SpinLengths{63, 39, 31, 23}));
}

// Three coins at 5 cost 15. Two credits are too few, so the bank must cover all 15, and with 14
// the bet is refused although the credits could make up the difference.
TEST(SlotRules, BetIsNeverSplitBetweenMeterAndBank) {
    EXPECT_EQ(FundBet(3, 3, 1000, 5), Funding::Credits);
    EXPECT_EQ(FundBet(3, 3, 0, 5), Funding::Credits);
    EXPECT_EQ(FundBet(3, 2, 15, 5), Funding::Bank);
    EXPECT_EQ(FundBet(3, 2, 14, 5), Funding::Refused);
}

}  // namespace
}  // namespace tarrowyn::slots
