// All that differs between the poker games.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "common/framework/card_display.h"
#include "common/framework/game_id.h"

namespace tarrowyn::poker {

// Five cards make a hand, out of at most seven.
inline constexpr int kHandCards = 5;
inline constexpr int kCardSlots = 7;

struct Variant {
    GameId game{};
    std::string_view tablePicture{};
    // Each seat's cards before the first betting round and before the last. Those in between come
    // one at a time, with a betting round after each.
    int initialCards = 0;
    int finalCards = 0;
    // How the card in each slot lies until the showdown.
    std::array<Face, kCardSlots> visibilityFactor{};
    // The first betting round is followed by a draw and a second round.
    bool hasDraw = false;
    // Each seat drops two cards at the showdown.
    bool dropsTwo = false;
    // A seat plays the board's cards with its own.
    bool hasBoard = false;
    // A hand that all the others have folded to is shown all the same.
    bool showsLoneHand = false;
    // The message panel is wiped once more when the antes are in.
    bool clearsAfterAnte = false;

    constexpr int FirstUpCard() const {
        return static_cast<int>(std::ranges::find(visibilityFactor, Face::Up) -
                                visibilityFactor.begin());
    }
    // With cards in the open, the best of them open the betting.
    constexpr bool IsStud() const { return FirstUpCard() < kCardSlots; }
};

inline constexpr Variant kDraw5{
    .game = GameId::Draw5,
    .tablePicture = "pic\\5d.pcx",
    .initialCards = 5,
    .finalCards = 5,
    .hasDraw = true,
};

inline constexpr Variant kStud5{
    .game = GameId::Stud5,
    .tablePicture = "pic\\5s.pcx",
    .initialCards = 2,
    .finalCards = 5,
    .visibilityFactor = {Face::Down, Face::Up, Face::Up, Face::Up, Face::Up},
    .showsLoneHand = true,
};

inline constexpr Variant kStud7{
    .game = GameId::Stud7,
    .tablePicture = "pic\\7s.pcx",
    .initialCards = 3,
    .finalCards = 7,
    .visibilityFactor = {Face::Down, Face::Down, Face::Up, Face::Up, Face::Up, Face::Up,
                         Face::Down},
    .dropsTwo = true,
    .clearsAfterAnte = true,
};

// No program plays this one, and so nothing deals its board.
inline constexpr Variant kCommunity{
    .game = GameId::CommunityPoker,
    .initialCards = 2,
    .finalCards = 2,
    .dropsTwo = true,
    .hasBoard = true,
};

}  // namespace tarrowyn::poker
