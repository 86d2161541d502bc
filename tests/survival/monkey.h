// A player without sense but with good aim: most clicks land on something, in any order.
#pragma once

#include "common/framework/table_layout.h"
#include "tests/support/chance.h"
#include "tests/support/headless_program.h"
#include "tests/support/tables.h"

namespace tarrowyn::test {

class Monkey : private Input {
public:
    Monkey(HeadlessProgram& program, Chance& chance) : program_(program), chance_(chance) {}

    // Each makes one move, of a few events. `persons` are the seats whose chips it may reach for.
    void PlayAt(const Table& table, const std::vector<int>& persons);
    void PlayInLobby();

    // With sense for once: closes whatever screen is open, and leaves through the menu.
    void Leave(const Table& table);

    bool IsAtTable() const;
    // The moves of the pointer, presses, releases and keys that the program was there to take.
    int Events() const { return events_; }

private:
    // A move at a table, which goes to the watched program as one line.
    struct Plan {
        std::string line;
        int events = 0;
    };

    void Send(const std::string& line) override;

    void PlayOnFelt(const Table& table, const Table::Seat& seat);
    void Bet(const Table::Seat& seat);
    void PlayInDialog(const Table& table);
    void Fumble(const Areas& targets, RECT anywhere);
    void ClickAmong(const Areas& targets);

    HeadlessProgram& program_;
    Chance& chance_;
    std::optional<Plan> planned_;
    int events_ = 0;
    // The button by which it has left the table, as far as it knows.
    int opened_ = kNoButton;
};

}  // namespace tarrowyn::test
