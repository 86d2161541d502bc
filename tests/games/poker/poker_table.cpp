#include "tests/games/poker/poker_table.h"

#include "common/framework/program.h"
#include "common/framework/table_buttons.h"

namespace tarrowyn {

const GameId gGame = poker::kStud5.game;
const GameModule gameModule = poker::ModuleOf<poker::kStud5>();

namespace poker {

bool IsOffered(PokerButton button) {
    return gameButtons[static_cast<int>(button)].active;
}

void PokerTable::Play(const std::vector<test::Guest>& guests, const test::Script::Action& game,
                      Tournament tournament) {
    test::SeatPlayers(home, guests, tournament);
    const test::Ending ending = script.Run([&] {
        StartMachine();
        OpenTable();
        game();
    });
    EXPECT_EQ(ending, test::Ending::Returned);
    EXPECT_FALSE(script.StepsLeft());
}

void PokerTable::Press(PokerButton button) {
    script.Then(
        [button] { EXPECT_TRUE(IsOffered(button)) << "button " << static_cast<int>(button); });
    script.Click(AreaOf(button));
}

void PokerTable::DropChips(int who, const std::vector<int>& denominations) {
    for (const int denomination : denominations) {
        script.Click(kStackPlaces[who][denomination].chipLoc);
    }
    script.RightClick(kPotArea);
}

void PokerTable::ClickCard(int who, int slot) {
    script.Click(CardLocation(who, slot) + Point{kCardSpacing / 2, kCardSize.height / 2});
}

}  // namespace poker
}  // namespace tarrowyn
