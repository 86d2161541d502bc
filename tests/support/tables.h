// What a player sees of each of the ten games: where to click, and one plain way to play.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/display/button.h"
#include "common/framework/player_record.h"
#include "common/framework/table_layout.h"
#include "common/screens/options_screen.h"

namespace tarrowyn::test {

using Areas = std::vector<RECT>;
Areas AreasOf(std::span<const Button> buttons);

struct Click {
    RECT area;
    bool right = false;
};

struct Table {
    struct Seat {
        Areas chips;  // by denomination
        Areas spots;
        Areas cards;
    };

    std::string program;
    GameId game{};
    // From Menu on. Those that take turns in one place are all here.
    Areas buttons;
    std::array<Seat, kSeats> seats;
    OptionsScreen options;
    // For seat 0. Made over and over, from any point of a round, these clicks keep the game going.
    std::vector<Click> plainPlay;

    Click Push(auto button) const { return {buttons.at(static_cast<int>(button) - kMenuButton)}; }

    // With a test::Input or a VirtualDesktop.
    void PlayPlainly(auto& hands) const {
        for (const Click& click : plainPlay) {
            click.right ? hands.RightClick(click.area.Centre()) : hands.Click(click.area.Centre());
        }
    }
};

std::vector<Table> AllTables();
Table TableOf(GameId game);

// For the names and messages of tests.
void PrintTo(const Table& table, std::ostream* out);

}  // namespace tarrowyn::test
