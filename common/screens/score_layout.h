// Where the high scores and the standings put their figures. The pictures label the same rows.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "common/framework/game_id.h"
#include "common/screens/menu_layout.h"

namespace tarrowyn {

// Indexes into ScoreButtons, which must keep this order.
enum ScoreButton { kNextPerson, kPreviousPerson, kBackToMenu };

inline constexpr std::array<Button, 3> ScoreButtons{{
    {{2, 180, 107, 197}, kNextPersonImage},
    {{107, 180, 212, 197}, kPreviousPersonImage},
    {{212, 180, 317, 197}, kBackToMenuImage},
}};

// The high scores.

inline constexpr std::string_view kHighScorePicture = "pic\\highscor.pcx";

inline constexpr Point kScoreNameAt{43, 5};
inline constexpr Point kScoreBankAt{207, 11};
inline constexpr Point kScoreStartBankAt{207, 21};
inline constexpr Point kScoreGainAt{207, 31};
inline constexpr Point kScorePercentAt{207, 42};
inline constexpr Point kScoreHighestBankAt{207, 52};
// One row of 10 pixels below the last entry of the right-hand column of kWinningsRows, which
// stands at 142.
inline constexpr Point kScoreTotalAt{236, 152};

// The lifetime winnings of the games `firstGame` to `lastGame`.
struct WinningsRow {
    // Both ends of the range are included, and a row for a single game has the same number in
    // both.
    Point at;
    int firstGame = 0;
    int lastGame = 0;
};

constexpr WinningsRow RowOf(Point at, GameId game) {
    return {at, GameNumber(game), GameNumber(game)};
}

// Two columns of six rows, at 103 and 236, with rows 10 pixels apart from 92 down. The slot
// machines and the video poker games each share one row, which relies on every number between the
// two ends belonging to that group.
inline constexpr std::array<WinningsRow, 12> kWinningsRows{{
    RowOf({103, 92}, GameId::Blackjack),
    RowOf({103, 102}, GameId::PaiGow),
    RowOf({103, 112}, GameId::RedDog),
    RowOf({103, 122}, GameId::Baccarat),
    RowOf({103, 132}, GameId::Craps),
    RowOf({103, 142}, GameId::Roulette),
    {{236, 92}, kFirstSlotMachine, kLastSlotMachine},
    {{236, 102}, GameNumber(GameId::VideoPoker), GameNumber(GameId::DeucesWild)},
    RowOf({236, 112}, GameId::Stud5),
    RowOf({236, 122}, GameId::Stud7),
    RowOf({236, 132}, GameId::Draw5),
    RowOf({236, 142}, GameId::CommunityPoker),
}};

// The standings.

inline constexpr Point kStandingsNameAt{133, 30};
inline constexpr Point kStandingsBankAt{191, 42};

// Empty for a kind that has no standings.
constexpr std::string_view StandingsPicture(Tournament kind) {
    switch (kind) {
        case Tournament::Grand: return "pic\\tourtarw.pcx";
        case Tournament::Slots: return "pic\\tourslot.pcx";
        case Tournament::VideoPoker: return "pic\\tourvpok.pcx";
        case Tournament::Blackjack: return "pic\\tourbjak.pcx";
        default: return {};
    }
}

// Where a counter of `tourGames` is shown.
constexpr Point StandingsRowAt(Tournament kind, int counter) {
    constexpr int kRowHeight = 10;
    constexpr int kLeftColumnRows = 8;
    // Lists the slot counters in the order in which the picture shows them: the index is the row,
    // the value the counter. Each of 0 to 14 must appear exactly once, since the row is found by
    // searching for the counter.
    constexpr std::array slotRef{8, 9, 6, 2, 0, 10, 1, 5, 14, 13, 11, 4, 7, 12, 3};

    // Counter 0 stands at 86 and counter 3 at 116.
    if (kind == Tournament::Grand) return {164, 86 + kRowHeight * counter};
    if (kind == Tournament::VideoPoker) return {164, 96 + kRowHeight * counter};
    // There is a single row here, so the counter makes no difference.
    if (kind == Tournament::Blackjack) return {164, 106};
    const auto row = static_cast<int>(std::ranges::find(slotRef, counter) - slotRef.begin());
    // The first eight rows fill the left column and the rest start again at the top of the right
    // one. Counter 10 is in row 5, so it goes to 94, 131, while counter 14 is in row 8 and goes to
    // 228, 81. Every kind not handled above is placed this way too.
    return {row < kLeftColumnRows ? 94 : 228, 81 + kRowHeight * (row % kLeftColumnRows)};
}

}  // namespace tarrowyn
