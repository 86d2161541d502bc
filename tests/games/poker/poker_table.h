// A poker table in the test's own process, at which any variant can be played.
#pragma once

#include <gtest/gtest.h>

#include "common/framework/seats.h"
#include "games/poker/game.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::poker {

constexpr RECT AreaOf(PokerButton button) {
    return pkButtons[static_cast<int>(button) - 1].area;
}

bool IsOffered(PokerButton button);

std::vector<Color> PixelsOf(RECT area);
// The seat's cards from the left: U for a face, D for a back and M for a marked face.
std::string FacesOf(int who);
// Whether the message panel's prompt reads so.
bool IsPromptShown(std::string_view prompt);

class PokerTable : public testing::Test {
protected:
    // Seats the guests and runs `game` at the open table, with the steps queued so far.
    void Play(const std::vector<test::Guest>& guests, const test::Script::Action& game,
              Tournament tournament = Tournament::None);

    // Fails unless the button is on offer by then.
    void Press(PokerButton button);
    // Picks up a chip of each denomination listed, and drops them on the pot.
    void DropChips(int who, const std::vector<int>& denominations);
    void ClickCard(int who, int slot);

    test::TemporaryHome home;
    test::Script script;
};

}  // namespace tarrowyn::poker
