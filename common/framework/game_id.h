// Game numbers, which index a player's lifetime winnings, and the kinds of tournament.
#pragma once

#include <cstdint>

namespace tarrowyn {

enum class GameId {
    Blackjack = 1,
    Baccarat = 2,
    Draw5 = 6,
    Stud5 = 7,
    Stud7 = 8,
    CommunityPoker = 9,
    SlotDF = 13,
    SlotBU = 14,
    SlotFB = 16,
    SlotFJ = 20,
    Craps = 27,

    // Games that share the player files but are not in this suite, like the other slot machines.
    VideoPoker = 3,
    JokersWild = 4,
    DeucesWild = 5,
    Roulette = 11,
    PaiGow = 28,
    RedDog = 30,
};

inline constexpr int kGameNumbers = 31;
inline constexpr int kFirstSlotMachine = 12;
inline constexpr int kLastSlotMachine = 26;

constexpr int GameNumber(GameId game) {
    return static_cast<int>(game);
}

constexpr bool IsPoker(GameId game) {
    return game >= GameId::Draw5 && game <= GameId::CommunityPoker;
}

constexpr bool IsSlotMachine(GameId game) {
    return GameNumber(game) >= kFirstSlotMachine && GameNumber(game) <= kLastSlotMachine;
}

enum class Tournament : std::uint8_t { None, Grand, Slots, VideoPoker, Blackjack };

}  // namespace tarrowyn
