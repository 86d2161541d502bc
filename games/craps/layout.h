// The craps table's files, images, buttons and racks. The asset generator draws from it too.
#pragma once

#include <array>
#include <string>

#include "common/display/button.h"
#include "common/framework/player_record.h"
#include "common/framework/program_files.h"
#include "common/screens/options_screen.h"

namespace tarrowyn::craps {

// The card sheets hold dice: one sheet for each way of throwing them, and a close-up.
inline constexpr int kThrowPaths = 4;
inline constexpr int kCloseUpSheet = 4;

inline constexpr ProgramFiles kFiles{
    .cardSheets = {{{"spr\\ROL_SET1.img", 18000},
                    {"spr\\ROL_SET2.img", 15000},
                    {"spr\\ROL_SET3.img", 18000},
                    {"spr\\ROL_SET4.img", 17000},
                    {"spr\\dice11.img", 15000},
                    {"", 1024}}},
    .chipSheet = {"spr\\crchips.img", 10000},
    .tablePicture = {"pic\\cr.pcx", 100000},
    .buttonSheet = {"spr\\crbtns.img", 22000},
};

// Menu, Options, Help, Done, Clear Bets and Change.
inline constexpr std::array<Button, 6> crButtons{{
    {.area = {277, 446, 397, 477}, .picture = 0},
    {.area = {397, 446, 517, 477}, .picture = 2},
    {.area = {517, 446, 637, 477}, .picture = 4},
    {.area = {277, 416, 397, 447}, .picture = 6},
    {.area = {397, 416, 517, 447}, .picture = 8},
    {.area = {517, 416, 637, 447}, .picture = 10},
}};

inline constexpr std::array<TickChoice, 4> kOddsChoices{{
    {{92, 46}, 1, "Single"},
    {{160, 46}, 2, "Double"},
    {{92, 65}, 3, "Triple"},
    {{160, 65}, 10, "10 times"},
}};
inline constexpr std::array<TickGroup, 1> kOptionGroups{{{"Odds on Don't bets", kOddsChoices}}};
inline constexpr OptionsScreen kOptionsScreen{
    .picture = "pic\\craps.pcx",
    .title = "Craps",
    .tickGroups = kOptionGroups,
    .limits = LimitBoxes{.upper = {"Maximum bet", {92, 94, 228, 111}, 2, 100001},
                         .lower = {"Minimum bet", {92, 125, 228, 142}, 1, 500}},
    .buttonsTop = 146,
};

// The dice

inline constexpr int kDieFaces = 6;
inline constexpr int kTumbleFrames = 15;
inline constexpr Size kDieArea{40, 32};
inline constexpr RECT kCloseUpArea{0, 0, 120, 86};

// In a throw sheet each die, 0 or 1, has its tumbling frames and then its six faces at rest.
constexpr int TumbleImage(int die, int frame) {
    return die * (kTumbleFrames + kDieFaces) + frame;
}
constexpr int RestImage(int die, int face) {
    return TumbleImage(die, kTumbleFrames) + face - 1;
}

inline std::string CloseUpPath(int dice1, int dice2) {
    return "spr\\dice" + std::to_string(dice1) + std::to_string(dice2) + ".img";
}

// The puck and the marks, which follow the dice in the first throw sheet

enum class Mark { PuckOn = 42, PuckOff, Wrong, Win, Lose };

inline constexpr Size kPuckSize{18, 16};
inline constexpr Size kWrongMarkSize{32, 32};
inline constexpr Size kResultMarkSize{18, 32};

// The racks in the rail, where each seat keeps its chips on edge: $1, $5, $25 and $100

inline constexpr int kRackStacks = 4;
inline constexpr int kFullStack = kLongestBankStack;
inline constexpr Size kStackSize{59, 19};
inline constexpr Size kRackChipSize{13, 19};

inline constexpr std::array<std::array<Point, kRackStacks>, kSeats> playerchips{{
    {{{391, 357}, {460, 357}, {391, 381}, {460, 381}}},
    {{{269, 357}, {331, 357}, {269, 381}, {331, 381}}},
    {{{142, 357}, {208, 357}, {142, 381}, {208, 381}}},
    {{{18, 357}, {81, 357}, {18, 381}, {81, 381}}},
}};

constexpr RECT StackArea(int who, int stack) {
    return RectAt(playerchips.at(who).at(stack), kStackSize);
}

// The two seats on the right fill their racks from the right.
constexpr bool StacksLeftwards(int who) {
    return who < 2;
}

// The chip sheet starts with the four chips lying flat. Each chip on edge has several looks, so
// that the edge spots of a stack do not line up.
inline constexpr int kChipLooks = 4;
constexpr int RackChipImage(bool leftwards, int stack, int look) {
    return kRackStacks + ((leftwards ? 0 : kRackStacks) + stack) * kChipLooks + look;
}

}  // namespace tarrowyn::craps
