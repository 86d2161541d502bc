// The three programs, as the front end starts them.
#include <gmock/gmock.h>

#include "tests/games/poker/poker_table.h"
#include "tests/support/headless_program.h"

namespace tarrowyn::poker {
namespace {

TEST(PokerPrograms, EachDealsItsOwnGameAndBooksItUnderItsOwnNumber) {
    for (const auto& [name, variant] :
         {std::pair{"stud5", kStud5}, std::pair{"stud7", kStud7}, std::pair{"draw5", kDraw5}}) {
        SCOPED_TRACE(name);
        const test::TemporaryHome home;
        test::SeatPlayers(home, {test::Person("Ann", 100), test::Person("Bob", 100)});
        test::HeadlessProgram program(name, home);
        program.Click(AreaOf(PokerButton::Ante));
        program.Click(AreaOf(PokerButton::Ante));
        EXPECT_THAT(program.TakeSounds(),
                    testing::Contains("deal").Times(2 * variant.initialCards));
        program.Click(AreaOf(PokerButton::Fold));

        // In stud the open cards decide who acts first, so either person may be the one who folds.
        // Hence Ann's result is tested by its size alone, the $1 ante, and Bob's as its opposite.
        const int game = GameNumber(variant.game);
        const Money won = test::SavedPlayer(home, "Ann.DAT").gameEarnings[game];
        EXPECT_EQ(std::abs(won), 1);
        EXPECT_EQ(test::SavedPlayer(home, "Bob.DAT").gameEarnings[game], -won);
        EXPECT_EQ(program.Finish(), 255);
    }
}

}  // namespace
}  // namespace tarrowyn::poker
