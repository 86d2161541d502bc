/*
 * Checks how one finished round changes a tournament record and whether the player may go on.
 * CountTournamentRound raises at most one counter and reports the standing; IsBarred looks at the
 * same counters when a player wants to sit down.
 */
#include "common/framework/tournament_rules.h"

#include <gtest/gtest.h>

namespace tarrowyn::test {
namespace {

using Counters = std::array<std::int8_t, kTourCounters>;
using enum TourFlag;

constexpr Money kMinimum = 5;
// One more round on counter 1 brings the last of the counters to 20.
constexpr Counters kSlotsButOne{20, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
constexpr int kNone = -1;

TEST(TournamentRules, CountARoundAndSayHowItStands) {
    struct Case {
        Tournament kind;
        GameId game;
        Counters before;
        Money bank;
        int counter;
        TourFlag flag;
    };
    // A bank equal to the minimum goes on, and one below it ends the Grand tournament. There
    // QuotaMet becomes Over when the other quotas are met too: craps going from 14 to 15 ends it
    // with the next counter at 30, not at 29. In the slots tournament QuotaMet comes just when 20
    // is reached, so 20 to 21 goes on. The blackjack tournament counts on counter 0 and is over at
    // 100, whatever the game.
    const std::vector<Case> cases{
        {Tournament::Grand, GameId::Blackjack, {0, 18}, kMinimum, 1, GoOn},
        {Tournament::Grand, GameId::Blackjack, {0, 19}, 100, 1, QuotaMet},
        {Tournament::Grand, GameId::Baccarat, {0, 0, 0, 0, 9}, 100, 4, QuotaMet},
        {Tournament::Grand, GameId::Craps, {0, 20, 10, 10, 10, 14, 29}, 100, 5, QuotaMet},
        {Tournament::Grand, GameId::Craps, {0, 20, 10, 10, 10, 14, 30}, 100, 5, Over},
        {Tournament::Grand, GameId::Stud5, {}, 100, kNone, GoOn},
        {Tournament::Grand, GameId::Stud5, {}, kMinimum - 1, kNone, Over},
        {Tournament::Slots, GameId::SlotDF, {0, 19}, 100, 1, QuotaMet},
        {Tournament::Slots, GameId::SlotDF, {0, 20}, 100, 1, GoOn},
        {Tournament::Slots, GameId::SlotDF, kSlotsButOne, 100, 1, Over},
        {Tournament::Slots, GameId::Craps, {}, 100, kNone, GoOn},
        {Tournament::VideoPoker, GameId::Draw5, {}, 100, kNone, GoOn},
        {Tournament::Blackjack, GameId::Blackjack, {98}, 100, 0, GoOn},
        {Tournament::Blackjack, GameId::Craps, {99}, 100, 0, Over},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        PlayerStuff record{.bank = c.bank, .tournament = c.kind, .tourGames = c.before};
        EXPECT_EQ(CountTournamentRound(record, c.game, kMinimum), c.flag) << "case " << i;
        // The whole array is compared, so a change to a wrong counter fails as well.
        Counters expected = c.before;
        if (c.counter != kNone) ++expected[c.counter];
        EXPECT_EQ(record.tourGames, expected) << "case " << i;
    }
}

TEST(TournamentRules, AMetQuotaBarsFromThatTableAlone) {
    // Blackjack has met its 20, while baccarat stands at 9 of 10. SlotDF shares counter 1, but the
    // slots tournament does not bar anyone for it.
    const PlayerStuff record{.tourGames = {0, 20, 0, 0, 9}};
    EXPECT_TRUE(IsBarred(record, Tournament::Grand, GameId::Blackjack));
    EXPECT_FALSE(IsBarred(record, Tournament::Grand, GameId::Baccarat));
    EXPECT_FALSE(IsBarred(record, Tournament::None, GameId::Blackjack));
    EXPECT_FALSE(IsBarred(record, Tournament::Slots, GameId::SlotDF));
}

}  // namespace
}  // namespace tarrowyn::test
