/*
 * Checks what a poker player may throw away and how the computer plays: the draw it holds, the
 * grade it acts on and the move it makes. Hands are written as text and discards as a row of
 * marks, one for each slot. A computer's character is a record of chances; by filling it with
 * certain yes or no, the tests make its random choices predictable. Where chance remains, they
 * count over 4000 tries.
 */
#include <gtest/gtest.h>

#include "games/poker/computer_betting.h"
#include "games/poker/draw_rules.h"
#include "tests/games/poker/cards.h"

namespace tarrowyn::poker {
namespace {

TEST(PokerDraw, FourCardsMayGoOnlyBesideAnAce) {
    const SevenCards withAce = Cards("9d Ac 7h 4s 2d");
    EXPECT_TRUE(MayDiscard(kDraw5, withAce, Marked(".....")));
    EXPECT_TRUE(MayDiscard(kDraw5, withAce, Marked("xxx..")));
    // Four may go because the card kept is the ace. The cases below fail in turn because the ace
    // itself goes, all five go, there is no ace, or a second ace is among the discards.
    EXPECT_TRUE(MayDiscard(kDraw5, withAce, Marked("x.xxx")));
    EXPECT_FALSE(MayDiscard(kDraw5, withAce, Marked(".xxxx")));
    EXPECT_FALSE(MayDiscard(kDraw5, withAce, Marked("xxxxx")));
    EXPECT_FALSE(MayDiscard(kDraw5, Cards("9d Kc 7h 4s 2d"), Marked("x.xxx")));
    EXPECT_FALSE(MayDiscard(kDraw5, Cards("9d Ac Ah 4s 2d"), Marked("x.xxx")));
}

TEST(PokerDraw, AComputerHoldsItsHandOrItsBestDraw) {
    struct Case {
        std::string_view hand;
        std::string_view discards;
        int falsegrade;
    };
    // The falsegrade puts made hands and draws on one scale, so equal figures do not mean equal
    // hands: an open straight counts 7 like a full house, and four to a flush counts 9, above four
    // of a kind. A low pair that is held counts 3, more than the 2 of a high pair.
    const std::vector<Case> cases{
        {"7d Kc 4h Ks 2d", "x.x.x", 2},  // a high pair
        {"Kd Kc 9d 4d 2d", "..xxx", 2},  // even beside four to a flush
        {"7d Kc 7h Ks 2d", "....x", 3},
        {"7d 7c Ah 7s 2d", "..x.x", 4},
        {"7d 8c 9h Ts Jd", ".....", 5},
        {"7d 7c 2h 7s 2d", ".....", 7},
        {"7d 7c 7h As 7s", "...x.", 8},
        {"5d 5c 9d Jd 2d", ".x...", 9},  // a low pair is broken for four to a flush
        {"5d 5c 9d Kd 2h", "..xxx", 3},  // but not for three
        {"5d 6c 7h 8s Kd", "....x", 7},  // open straights
        {"2d 9c Th Js Qd", "x....", 7},
        {"2d 3c 4h 9s Ad", "...x.", 7},
        {"2c 3d 4s 4h As", "..x..", 7},  // of two equal cards the one of the later suit goes
        {"2c 3d 4h 4s As", "...x.", 7},
        {"5d 6c 8h 9s Kd", "....x", 5},  // inside straights
        {"2d 4c 5h 9s Ad", "...x.", 5},
        {"2d 7d Jd 9s Kc", "...xx", 3},  // three to a flush
        {"2d Ac Jh 7s Kd", "x..x.", 2},  // high cards, and two at least
        {"2d 4c Qh 7s 9d", "xx.x.", 2},
        {"2d 4c Th 7s 9d", "xx.x.", 1},
    };
    for (const Case& c : cases) {
        const Evaluation evaluation = Evaluate(Five(c.hand));
        EXPECT_EQ(evaluation.discards, Marked(c.discards)) << c.hand;
        EXPECT_EQ(evaluation.falsegrade, c.falsegrade) << c.hand;
    }
}

TEST(PokerDraw, ALowPairIsBrokenForAnInsideStraightFiveTimesInEight) {
    int broken = 0;
    for (int i = 0; i < 4000; ++i) {
        // One discard means that the pair was broken to keep 5, 6, 8 and 9; holding the nines
        // would throw three. Five eighths of 4000 is 2500, and 150 is nearly five standard
        // deviations.
        broken += Evaluate(Five("5d 6c 8h 9s 9d")).discards.count() == 1 ? 1 : 0;
    }
    EXPECT_NEAR(broken, 2500, 150);
}

TEST(PokerComputer, PlaysTheFirstDrawOfAHandAndAQuarterOfTheRest) {
    const Evaluation fourFlush = Evaluate(Five("5d Kc 9d Jd 2d"));
    bool initialWagerStatus = true;
    // A made hand is played at its own grade and leaves the flag set. It is the draw that follows
    // which uses up the first chance.
    EXPECT_EQ(GradeToPlay(Evaluate(Five("7d 7c Ah 7s 2d")), initialWagerStatus), 4);
    EXPECT_TRUE(initialWagerStatus);
    EXPECT_EQ(GradeToPlay(fourFlush, initialWagerStatus), 9);

    int played = 0;
    // The whole division turns a returned 9 into 1 and any lower grade into 0, so the sum counts
    // the times the draw was played, here about 24 in 100.
    for (int i = 0; i < 4000; ++i) played += GradeToPlay(fourFlush, initialWagerStatus) / 9;
    EXPECT_NEAR(played, 960, 120);
}

// A character that is sure of these chances and refuses all the others.
CharacterRecord SureOf(std::initializer_list<int> chances) {
    CharacterRecord character{};
    character.fill(-128);
    for (const int chance : chances) character[chance] = 127;
    return character;
}

constexpr int kGrade = 3;
constexpr Situation kNoBetYet{
    .grade = kGrade, .bank = 1000, .raisesLeft = true, .maximumBet = 50, .maximumRaiseAmount = 12};

TEST(PokerComputer, OpensByItsCharacterOrBecauseItMust) {
    Situation now = kNoBetYet;
    // The chance to open is found at 75 plus the grade. Here the one for grade 2 is certain, which
    // does not help a hand of grade 3.
    EXPECT_EQ(ChooseMove(SureOf({75 + kGrade - 1, 131}), now), Move{Action::Check});
    EXPECT_EQ(ChooseMove(SureOf({75 + kGrade, 131 + 4}), now), (Move{Action::Bet, 20}));

    // Having to open overrides a character that refuses everything, but an empty bank still
    // checks.
    now.mustOpen = true;
    EXPECT_EQ(ChooseMove(SureOf({}), now), (Move{Action::Bet, 1}));
    now.bank = 12;
    EXPECT_EQ(ChooseMove(SureOf({}), now), (Move{Action::Bet, 10}));
    now.bank = 0;
    EXPECT_EQ(ChooseMove(SureOf({131}), now), Move{Action::Check});
}

TEST(PokerComputer, OnlyItsFirstRaiseKeepsToTheLimit) {
    const CharacterRecord firstTime = SureOf({89 + kGrade, 103 + kGrade, 140 + 8});
    // Differs from firstTime in one chance: 103 plus the grade is asked for the first raise, 117
    // plus the grade once the player has raised. That is why this character merely calls until
    // hasRaised is set.
    const CharacterRecord later = SureOf({89 + kGrade, 117 + kGrade, 140 + 8});
    Situation now = kNoBetYet;
    now.CurrentWager = 10;
    EXPECT_EQ(ChooseMove(SureOf({}), now), Move{Action::Fold});
    EXPECT_EQ(ChooseMove(SureOf({89 + kGrade, 103 + kGrade}), now), Move{Action::Call});
    EXPECT_EQ(ChooseMove(later, now), Move{Action::Call});
    EXPECT_EQ(ChooseMove(firstTime, now), (Move{Action::Raise, 12}));

    now.hasRaised = true;
    // The same size chance that gave 12 under the raise limit now gives 40.
    EXPECT_EQ(ChooseMove(later, now), (Move{Action::Raise, 40}));
    now.bank = 27;
    EXPECT_EQ(ChooseMove(later, now), (Move{Action::Raise, 15}));
    // The bank just covers the wager of 10, so nothing is left to raise with and the raise turns
    // into a call.
    now.bank = 10;
    EXPECT_EQ(ChooseMove(later, now), Move{Action::Call});
    now.bank = 1000;
    now.raisesLeft = false;
    EXPECT_EQ(ChooseMove(later, now), Move{Action::Call});
}

}  // namespace
}  // namespace tarrowyn::poker
