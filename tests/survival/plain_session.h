// Some rounds of plain play, noted step by step so that they can be played again up to any point.
#pragma once

#include <chrono>
#include <functional>
#include <span>

#include "tests/support/headless_program.h"
#include "tests/support/table_home.h"
#include "tests/support/tables.h"

namespace tarrowyn::test {

inline constexpr int kQuit = 255;

inline constexpr Money kFirstBank = 100000;
inline constexpr const char* kPlayerFile = "Ann.DAT";
inline constexpr const char* kPotFile = "QUIRN.$$$";

// Seats Ann and, where there is room, two computer players, and gives the house a pot.
void OpenHouse(const TemporaryFolder& home, const Table& table);

// The files that are worth keeping.
struct Savings {
    explicit Savings(const TemporaryFolder& home)
        : player(SavedPlayer(home, kPlayerFile)), pot(home.Read(kPotFile).value()) {}

    PlayerStuff player;
    Bytes pot;

    bool operator==(const Savings&) const = default;
};

struct Step {
    std::string line;
    Savings before;
    Savings after;
    // Counted from the start of the session.
    int soundsBefore = 0;
    int soundsAfter = 0;
    std::chrono::microseconds took{};
};

using Steps = std::span<const Step>;

// Plays until the steps so far are `enough`.
std::vector<Step> RecordSession(const Table& table, const std::function<bool(Steps)>& enough);

// The same game in a home of its own, after `steps`.
struct Replay {
    Replay(const Table& table, Steps steps, const Environment& settings = {});

    TemporaryFolder home;
    HeadlessProgram program;
};

}  // namespace tarrowyn::test
