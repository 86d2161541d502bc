/*
 * Runs poker hands inside the test's own process and reads the outcome off the screen's pixels.
 * Play saves the guests to the home folder, starts the machine, opens the table and calls the
 * game, while the script feeds it the steps queued earlier. The input helpers therefore only add
 * steps and have to be called before Play, or from a callback while it runs. The functions that
 * look at buttons, cards and prompts work at once and need an open table.
 */
#include "tests/games/poker/poker_table.h"

#include <algorithm>

#include "common/display/screen.h"
#include "common/framework/messages.h"
#include "common/framework/program.h"
#include "common/framework/table_buttons.h"

namespace tarrowyn {

const GameId gGame = poker::kStud5.game;
const GameModule gameModule = poker::ModuleOf<poker::kStud5>();

namespace poker {

bool IsOffered(PokerButton button) {
    return gameButtons[static_cast<int>(button)].active;
}

std::vector<Color> PixelsOf(RECT area) {
    std::vector<Color> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}));
    }
    return pixels;
}

std::string FacesOf(int who) {
    std::string faces;
    for (int slot = 0; slot < player[who].nrcards; ++slot) {
        // Only the left strip of a card is sampled, because the next card covers the rest. One
        // colour must fill more than three fifths of it, which leaves room for the pips and the
        // index.
        const auto strip =
            PixelsOf(RectAt(CardLocation(who, slot), {kCardSpacing, kCardSize.height}));
        const auto mostly = [&](Color color) {
            return std::ranges::count(strip, color) > std::ssize(strip) * 3 / 5;
        };
        faces += mostly(kMarkedCard) ? 'M' : mostly(kWhite) ? 'U' : 'D';
    }
    return faces;
}

// The prompt is drawn to be compared, and what was there is put back.
bool IsPromptShown(std::string_view prompt) {
    const std::vector<Color> shown = PixelsOf(msgTextArea);
    DisplayPrompt(prompt);
    const bool same = PixelsOf(msgTextArea) == shown;
    auto pixel = shown.begin();
    for (int y = msgTextArea.top; y < msgTextArea.bottom; ++y) {
        for (int x = msgTextArea.left; x < msgTextArea.right; ++x) putapixel({x, y}, *pixel++);
    }
    return same;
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
    // The check is a step of its own just before the click, so it sees the buttons as they are at
    // that moment of the hand.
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
