// The persons who come to the casino, and their files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/framework/player_record.h"

namespace tarrowyn::casino {

inline constexpr Money kFirstStake = 1000;

// Whoever played last, so that they come back to their bank; of several, the one in the lowest
// seat. Before anyone has played, the login name as far as it can name a file.
std::string DefaultName();
// Names that differ only in letter case lead to one file.
bool SameName(std::string_view a, std::string_view b);
// The games would write something else over the file of a person of that name.
bool IsReservedName(std::string_view name);

// The person's own record for this kind of play, if they have one. Its `pname` may be spelt in
// other letter case than `name`.
std::optional<PlayerStuff> FindPerson(std::string_view name, Tournament kind);

struct Admission {
    // As the person's file spells it.
    std::string name;
    bool restaked = false;
};

// Makes a file for a newcomer, and stakes afresh one who cannot meet the minimum bet. A damaged
// file is left for the game to report. Throws a std::runtime_error when a file cannot be written.
Admission Admit(const std::string& name, Tournament kind, Money minimumBet);

}  // namespace tarrowyn::casino
