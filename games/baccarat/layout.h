// Where things are on the baccarat table. The asset generator draws from it too.
#pragma once

#include <array>

#include "games/baccarat/rules.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::baccarat {

inline constexpr ProgramFiles kFiles = cardtable::CardTableFiles(
    "spr\\bcmisc.img", {"pic\\bc.pcx", 44000}, {"spr\\bcbtns.img", 12000});

// The slots of `player` that hold the two hands.
inline constexpr int kBankerHand = 8;
inline constexpr int kPlayerHand = 9;
inline constexpr int kMostCards = 3;

constexpr Point CardLocation(int hand, int cardnr) {
    constexpr Point kPlayersCards{216, 81};
    constexpr Point kBankersCards{328, 81};
    constexpr int kCardSpacing = 16;
    return (hand == kPlayerHand ? kPlayersCards : kBankersCards) + Point{kCardSpacing * cardnr, 0};
}

// What is cleared for a new hand: where the Player's and the Banker's cards lie, and then where
// the stakes and payoffs of the seats do, together.
inline constexpr std::array<RECT, 6> kHandCloth{{{216, 81, 344, 177},
                                                 {328, 81, 432, 177},
                                                 {72, 80, 208, 341},
                                                 {208, 80, 320, 361},
                                                 {320, 80, 416, 360},
                                                 {416, 80, 552, 345}}};

inline constexpr std::array kSpots{Spot::Banker, Spot::Player, Spot::Tie};

constexpr int BetPileOf(Spot spot) {
    return kFirstBetStack + static_cast<int>(spot);
}

constexpr int PayoffPileOf(Spot spot) {
    return BetPileOf(spot) + static_cast<int>(kSpots.size());
}

// The three bets, and then their payoffs.
inline constexpr std::array<cardtable::PilePlaces, 2 * kSpots.size()> kPiles{{
    {{{456, 208}, {368, 226}, {256, 226}, {160, 208}}},
    {{{472, 258}, {368, 284}, {256, 284}, {144, 258}}},
    {{{440, 162}, {368, 176}, {256, 176}, {176, 162}}},
    {{{472, 162}, {336, 178}, {288, 178}, {144, 162}}},
    {{{496, 170}, {336, 226}, {288, 226}, {120, 170}}},
    {{{520, 178}, {336, 274}, {288, 274}, {96, 178}}},
}};

// The spots lie in three curved bands, and each is made of three rectangles that follow the curve.
inline constexpr std::array kBands{Spot::Tie, Spot::Banker, Spot::Player};
inline constexpr std::size_t kPiecesPerSpot = 3;
using SpotPieces = std::array<RECT, kPiecesPerSpot>;

// By seat and band, from left to right.
inline constexpr std::array<std::array<SpotPieces, kBands.size()>, kSeats> kSpotPieces{{
    {{{{{409, 184, 436, 214}, {436, 180, 462, 209}, {462, 175, 496, 208}}},
      {{{418, 217, 447, 266}, {447, 212, 481, 258}, {481, 205, 513, 249}}},
      {{{428, 270, 465, 318}, {465, 262, 500, 306}, {500, 253, 539, 301}}}}},
    {{{{{322, 191, 350, 223}, {350, 191, 379, 221}, {379, 188, 408, 219}}},
      {{{322, 224, 352, 289}, {352, 224, 383, 286}, {383, 222, 417, 283}}},
      {{{322, 279, 356, 333}, {356, 279, 392, 330}, {390, 276, 428, 325}}}}},
    {{{{{235, 189, 264, 219}, {264, 191, 292, 224}, {292, 191, 321, 224}}},
      {{{222, 223, 252, 270}, {252, 225, 282, 275}, {282, 225, 321, 280}}},
      {{{210, 277, 251, 324}, {251, 280, 282, 330}, {282, 280, 321, 333}}}}},
    {{{{{147, 172, 168, 201}, {168, 172, 193, 207}, {193, 178, 229, 212}}},
      {{{124, 205, 160, 247}, {160, 211, 190, 258}, {190, 217, 221, 265}}},
      {{{99, 256, 146, 302}, {146, 265, 180, 308}, {180, 271, 209, 318}}}}},
}};

inline constexpr auto BettingRegion = [] {
    std::array<BETREGION, kSeats * kBands.size() * kPiecesPerSpot> regions{};
    std::size_t next = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (std::size_t band = 0; band < kBands.size(); ++band) {
            for (const RECT& piece : kSpotPieces[seat][band]) {
                regions[next++] = {piece, seat, BetPileOf(kBands[band])};
            }
        }
    }
    return regions;
}();

// Each seat's WIN banner.
inline constexpr std::array<Point, kSeats> playerFlashingMessage{
    {{500, 304}, {372, 336}, {224, 336}, {94, 304}}};

// Each seat's commission box, and the marker that lies in it while something is owed.
inline constexpr std::array<RECT, kSeats> VigorishClearRect{
    {{369, 51, 410, 76}, {325, 51, 365, 76}, {280, 51, 320, 76}, {235, 51, 275, 76}}};
inline constexpr std::array<Point, kSeats> VigorishChipLoc{
    {{378, 52}, {334, 52}, {288, 52}, {244, 52}}};
inline constexpr int kVigorishMarker = 7;
inline constexpr Point kVigorishTextOffset{12, 9};

inline constexpr int kContinueButton = 7;
inline constexpr auto bcButtons = cardtable::TableButtons(Button{{277, 416, 637, 447}, 12, true});

}  // namespace tarrowyn::baccarat
