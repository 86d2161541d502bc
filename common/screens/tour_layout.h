// The two screens that end a person's stay at a tournament table.
#pragma once

#include <array>
#include <string_view>

#include "common/display/button.h"
#include "common/display/colors.h"
#include "common/framework/game_id.h"

namespace tarrowyn {

// Empty for a kind that has none.
constexpr std::string_view TournamentTitle(Tournament kind) {
    switch (kind) {
        case Tournament::Grand: return "Tarrowyn";
        case Tournament::Slots: return "Slots Tournament";
        case Tournament::VideoPoker: return "Pellandra Tournament";
        case Tournament::Blackjack: return "Black Jack Tournament";
        // EndScreen takes the empty title as its sign to leave out both the title and the file
        // name.
        default: return {};
    }
}

// The tournament is over.

inline constexpr std::string_view kEndPicture = "pic\\endtour.pcx";
inline constexpr std::string_view kEndSheet = "spr\\endtour.img";

// The values index kEndButtons, so both must keep the same order.
enum EndButton { kEndPlayAnother, kEndLeave };

inline constexpr std::array<Button, 2> kEndButtons{{
    {{2, 180, 159, 197}, 0},
    {{161, 180, 317, 197}, 2},
}};

inline constexpr Color kEndTextColor = 3;
inline constexpr Point kEndTitleAt{100, 43};
// The three figures share a left edge and stand 22 rows apart, at 64, 86 and 108.
inline constexpr Point kEndStartBankAt{150, 64};
inline constexpr Point kEndBankAt{150, 86};
inline constexpr Point kEndPercentAt{150, 108};
inline constexpr Point kEndFileNameAt{135, 137};

inline constexpr Point kLightsAt{47, 4};
// EndScreen adds a step from 0 to 2 to this number, so the lights use images 4, 5 and 6 of
// kEndSheet.
inline constexpr int kFirstLightsImage = 4;
inline constexpr int kLightsImages = 3;

// This game's quota is met.

inline constexpr std::string_view kQuotaPicture = "pic\\floormid.pcx";
inline constexpr std::string_view kQuotaSheet = "spr\\endgame.img";

inline constexpr std::array<Button, 1> kQuotaButtons{{{{152, 109, 170, 127}, 0}}};

inline constexpr Point kQuotaNoticeAt{65, 75};
// Counts within kQuotaSheet, whose images are numbered apart from those of kEndSheet.
inline constexpr int kQuotaNoticeImage = 2;

}  // namespace tarrowyn
