// A craps table in the test's own process, and a person's moves at it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/display/screen.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "games/craps/felt.h"
#include "games/craps/felt_layout.h"
#include "games/craps/game.h"
#include "tests/support/script.h"
#include "tests/support/table_home.h"

namespace tarrowyn::craps {

// The values serve as stack numbers for StackArea and as denominations in a pile, so their order
// matters.
enum Chip { One, Five, TwentyFive, Hundred };

inline void PickUp(test::Input& input, const std::vector<Chip>& chips, int who = 0) {
    for (const Chip chip : chips) input.Click(StackArea(who, chip));
}

inline void Bet(test::Input& input, const std::vector<Chip>& chips, int region, int who = 0) {
    PickUp(input, chips, who);
    input.RightClick(PrintedBox(region));
}

// What is shown where a seat's pile of so many chips stands.
inline std::vector<Color> PixelsOfPile(int who, int region, int chips) {
    // Read row by row, so two readings for the same seat, region and chip count can be compared
    // pixel for pixel. Another count may give another area.
    std::vector<Color> pixels;
    const RECT area = PileArea(who, region, chips);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}));
    }
    return pixels;
}

// Buttons are counted from 1: button 1 is crButtons[0].
inline void ClickButton(test::Input& input, int button) {
    input.Click(crButtons[button - 1].area);
}

class OpenTableTest : public testing::Test {
protected:
    void Open(const std::vector<test::Guest>& guests, Tournament kind = Tournament::None) {
        // The guests are seated in the home before the machine starts, and the table opens last. A
        // test calls Open before it touches seats or bets.
        test::SeatPlayers(home, guests, kind);
        StartMachine();
        OpenTable();
    }

    test::TemporaryHome home;
    test::Script script;
};

}  // namespace tarrowyn::craps
