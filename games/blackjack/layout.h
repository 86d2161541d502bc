// Where things are on the blackjack table. The asset generator draws from it too.
#pragma once

#include <array>

#include "games/cardtable/layout.h"

namespace tarrowyn::blackjack {

inline constexpr ProgramFiles kFiles = cardtable::CardTableFiles(
    "spr\\bjmisc.img", {"pic\\bj.pcx", 40000}, {"spr\\bjbtns.img", 30000});

// A hand lives in a slot of `player`: the four seats, the dealer, and then each seat's split hand.
inline constexpr int kDealer = kSeats;
inline constexpr int kFirstSplitSlot = kDealer + 1;
inline constexpr int kHandSlots = kFirstSplitSlot + kSeats;

constexpr int SplitSlotOf(int seat) {
    return kFirstSplitSlot + seat;
}

constexpr bool IsSplitSlot(int slot) {
    return slot >= kFirstSplitSlot;
}

constexpr int OwnerOf(int slot) {
    return IsSplitSlot(slot) ? slot - kFirstSplitSlot : slot;
}

struct HandPlace {
    Point firstCard;
    Point banner;
};

inline constexpr std::array<HandPlace, kHandSlots> kHandPlaces{{
    {{488, 168}, {490, 208}},
    {{328, 235}, {346, 272}},
    {{168, 235}, {178, 272}},
    {{8, 168}, {18, 208}},
    {{264, 46}, {266, 88}},
    {{488, 184}, {490, 228}},
    {{328, 255}, {346, 292}},
    {{168, 255}, {178, 292}},
    {{8, 184}, {18, 228}},
}};

constexpr Point CardLocation(int slot, int cardnr) {
    constexpr int kCardSpacing = 12;
    return kHandPlaces[slot].firstCard + Point{kCardSpacing * cardnr, 0};
}

// Where the cards of each seat, and last of the dealer, lie. A long hand runs on to the right.
inline constexpr std::array<RECT, kSeats + 1> CardRegion{{{488, 168, 632, 304},
                                                          {328, 235, 472, 361},
                                                          {168, 235, 312, 361},
                                                          {8, 168, 152, 304},
                                                          {264, 46, 432, 142}}};
// Where a seat's stakes and payoff lie.
inline constexpr std::array<RECT, kSeats> ClearBettingRect{
    {{520, 108, 592, 160}, {376, 176, 448, 228}, {200, 176, 272, 229}, {48, 109, 120, 161}}};

inline constexpr int kBetPile = kFirstBetStack;
// A double, a split hand's stake, or insurance.
inline constexpr int kSidePile = kBetPile + 1;
inline constexpr int kPayoffPile = kBetPile + 2;
inline constexpr int kStakePiles = 2;

inline constexpr std::array<cardtable::PilePlaces, 3> kPiles{{
    {{{544, 108}, {400, 176}, {224, 177}, {72, 109}}},
    {{{568, 117}, {424, 185}, {200, 186}, {48, 118}}},
    {{{520, 117}, {376, 185}, {248, 186}, {96, 118}}},
}};

inline constexpr std::array<BETREGION, kSeats> BettingRegion{{
    {{496, 90, 568, 156}, 0, kBetPile},
    {{344, 162, 416, 228}, 1, kBetPile},
    {{224, 162, 296, 229}, 2, kBetPile},
    {{72, 90, 144, 156}, 3, kBetPile},
}};

inline constexpr int kYesButton = 7;
inline constexpr int kNoThanksButton = 8;
inline constexpr int kHitButton = 9;
inline constexpr int kStandButton = 10;
inline constexpr int kDoubleButton = 11;
inline constexpr int kSplitButton = 12;
inline constexpr int kContinueButton = 13;

inline constexpr auto bjButtons = cardtable::TableButtons(
    Button{{277, 416, 457, 447}, 12, true}, Button{{457, 416, 637, 447}, 14, true},
    Button{{277, 416, 367, 447}, 16, true}, Button{{367, 416, 457, 447}, 18, true},
    Button{{457, 416, 547, 447}, 20, true}, Button{{547, 416, 637, 447}, 22, true},
    Button{{277, 416, 637, 446}, 24, true});

}  // namespace tarrowyn::blackjack
