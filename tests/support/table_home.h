// What the front end does before it starts a game, for tests that start one themselves:
//
//     TemporaryHome home;
//     SeatPlayers(home, {Person("Ann", 500), Computer(0), Computer(1)});
//     ...
//     EXPECT_EQ(SavedPlayer(home, "Ann.DAT").bank, 510);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/framework/current_game.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

// Who takes a seat. The default is nobody.
struct Guest {
    SeatChoice choice;
    // To be written to the home; without one, the file that is there or that ships is used.
    std::optional<PlayerStuff> record;
};

Guest Person(const std::string& name, Money bank = 1000);
// The character at this place of the roster, as shipped or with another bank.
Guest Computer(int index, std::optional<Money> bank = std::nullopt);

// Writes the guests' files and the current-game file. The persons' records join `tournament`.
void SeatPlayers(const TemporaryFolder& home, const std::vector<Guest>& guests,
                 Tournament tournament = Tournament::None);

// The record in a file such as "Ann.DAT". Throws when there is no whole one.
PlayerStuff SavedPlayer(const TemporaryFolder& home, const std::string& fileName);

}  // namespace tarrowyn::test
