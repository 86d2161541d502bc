// What the blackjack and baccarat tables have in common. The asset generator draws from it too.
#pragma once

#include <array>

#include "common/display/button.h"
#include "common/framework/player_record.h"
#include "common/framework/program_files.h"
#include "common/framework/table_layout.h"

namespace tarrowyn::cardtable {

// Everything above the console.
inline constexpr RECT kTableTop{0, 0, 640, kConsoleTop};

// Where a dealt card starts its flight.
inline constexpr Point kShoeMouth{488, 80};

// A seat's rack, one pile a denomination. Seat 0 is the rightmost.
inline constexpr std::array<std::array<Point, kDenominations>, kSeats> kRacks{{
    {{{512, 351}, {536, 347}, {560, 342}, {584, 337}, {608, 331}}},
    {{{344, 363}, {368, 363}, {392, 362}, {416, 360}, {440, 359}}},
    {{{176, 359}, {200, 361}, {224, 363}, {248, 364}, {272, 365}}},
    {{{8, 331}, {32, 338}, {56, 343}, {80, 348}, {104, 352}}},
}};

// The top left corner of one pile, at each seat.
using PilePlaces = std::array<Point, kSeats>;

// Menu, Options, Help, Done, Clear and Change, followed by the game's own.
template <typename... Own>
constexpr auto TableButtons(Own... own) {
    return std::array{Button{{277, 446, 397, 477}, 0},
                      Button{{397, 446, 517, 477}, 2},
                      Button{{517, 446, 637, 477}, 4},
                      Button{{277, 416, 397, 447}, 6},
                      Button{{397, 416, 517, 447}, 8},
                      Button{{517, 416, 637, 447}, 10},
                      own...};
}

constexpr ProgramFiles CardTableFiles(std::string_view ownSheet, DataFile table, DataFile buttons) {
    return {.cardSheets = {{{"spr\\misccard.img", 26000},
                            {"spr\\diamond.img", 22000},
                            {"spr\\club.img", 26000},
                            {"spr\\heart.img", 24000},
                            {"spr\\spade.img", 24000},
                            {ownSheet, 34000}}},
            .chipSheet = kChipSheet,
            .tablePicture = table,
            .buttonSheet = buttons};
}

}  // namespace tarrowyn::cardtable
