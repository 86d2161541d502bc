// The current-game file, by which the front end tells a game who sits where. It serves one run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/framework/player_record.h"

namespace tarrowyn {

inline constexpr std::string_view kCurrentGamePath = "c:\\wyrn\\curgame.dta";

// Seat kinds: 0 is an empty seat, 1 to 4 a person, and 5 to 16 the character of that number.
inline constexpr int kEmptySeat = 0;
inline constexpr int kFirstPersonKind = 1;
inline constexpr int kFirstCharacterKind = 5;
inline constexpr int kLastCharacterKind = 16;

struct SeatChoice {
    int kind = kEmptySeat;
    std::string name;  // of the player's file

    bool IsEmpty() const { return kind == kEmptySeat; }
    bool IsComputer() const { return kind >= kFirstCharacterKind; }
    bool IsPerson() const { return !IsEmpty() && !IsComputer(); }
};

struct CurrentGame {
    std::array<SeatChoice, kSeats> seats;
    Tournament tournament = Tournament::None;
};

Bytes EncodeCurrentGame(const CurrentGame& game);
// Nothing when a kind is out of range or a player's name is no DOS base name.
std::optional<CurrentGame> DecodeCurrentGame(ByteView bytes);

}  // namespace tarrowyn
