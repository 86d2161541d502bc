// Where everything lies on a poker table. The asset generator draws from this too.
#pragma once

#include <array>

#include "common/display/button.h"
#include "common/framework/player_record.h"
#include "common/framework/program_files.h"
#include "common/framework/table_layout.h"
#include "common/screens/options_screen.h"
#include "games/poker/variants.h"

namespace tarrowyn::poker {

inline constexpr DataFile kButtonSheet{"spr\\pkbtns.img", 20000};

constexpr ProgramFiles FilesOf(const Variant& variant) {
    return {.cardSheets = {{{"spr\\misccard.img", 28000},
                            {"spr\\diamond.img", 24000},
                            {"spr\\club.img", 26000},
                            {"spr\\heart.img", 26000},
                            {"spr\\spade.img", 26000},
                            {"spr\\bcmisc.img", 34000}}},
            .chipSheet = kChipSheet,
            .fontbufsizes = {14000, 12000, 10000, 10000},
            .tablePicture = {variant.tablePicture, 30000},
            .buttonSheet = kButtonSheet};
}

// Cards

// The board of community cards has the record and the card region after the seats'.
inline constexpr int kBoard = kSeats;
inline constexpr std::array<RECT, kSeats + 1> CardRegion{{{488, 208, 632, 304},
                                                          {328, 255, 472, 351},
                                                          {168, 255, 312, 351},
                                                          {8, 208, 152, 304},
                                                          {232, 46, 400, 142}}};
// So much of a card shows beside the next.
inline constexpr int kCardSpacing = 12;

constexpr Point CardLocation(int who, int cardnr) {
    return CardRegion[who].TopLeft() + Point{kCardSpacing * cardnr, 0};
}

inline constexpr std::array<Point, kSeats> playerFlashingMessage{
    {{512, 254}, {352, 286}, {192, 286}, {32, 254}}};

// The deck's bottom card, how many are pictured, and where a dealt card takes off.
inline constexpr Point DealingDeck{478, 40};
inline constexpr int kDeckThickness = 5;
inline constexpr Point kFlightStart{488, 80};

// Chips

inline constexpr int kBetStack = kFirstBetStack;
inline constexpr RECT kPotArea{224, 144, 416, 252};
inline constexpr std::array<BETREGION, 1> BettingRegion{{{kPotArea, kAnySeat, kBetStack}}};

struct StackPlace {
    RECT chipLoc;
    Point bottomChip;
};

// Each seat's five bank stacks and its bet stack, which is never drawn: bets go to the pot.
// clang-format off
inline constexpr std::array<std::array<StackPlace, kBetStack + 1>, kSeats> kStackPlaces{{
    {{{{512, 354, 536, 397}, {512, 369}}, {{536, 352, 560, 395}, {536, 365}},
      {{560, 346, 584, 389}, {560, 360}}, {{584, 335, 608, 378}, {584, 355}},
      {{608, 316, 632, 359}, {608, 349}}, {{376, 174, 400, 217}, {376, 192}}}},
    {{{{344, 354, 368, 398}, {344, 372}}, {{368, 354, 392, 398}, {368, 372}},
      {{392, 354, 416, 398}, {392, 372}}, {{416, 354, 440, 398}, {416, 372}},
      {{440, 354, 464, 398}, {440, 372}}, {{328, 204, 352, 247}, {328, 222}}}},
    {{{{176, 354, 200, 398}, {176, 372}}, {{200, 354, 224, 398}, {200, 372}},
      {{224, 354, 248, 398}, {224, 372}}, {{248, 354, 272, 398}, {248, 372}},
      {{272, 354, 296, 398}, {272, 372}}, {{280, 204, 304, 247}, {280, 222}}}},
    {{{{8, 322, 32, 366}, {8, 340}},      {{32, 338, 56, 382}, {32, 356}},
      {{56, 348, 80, 392}, {56, 366}},    {{80, 353, 104, 397}, {80, 371}},
      {{104, 354, 128, 398}, {104, 372}}, {{232, 174, 256, 217}, {232, 192}}}},
}};

// Where a chip may land in the pot.
inline constexpr std::array<Point, 42> kPotSpots{{
                {256, 150}, {280, 150}, {304, 150}, {328, 150}, {352, 150},
    {232, 175}, {256, 175}, {280, 175}, {304, 175}, {328, 175}, {352, 175}, {376, 175},
    {232, 200}, {256, 200}, {280, 200}, {304, 200}, {328, 200}, {352, 200}, {376, 200},
                {256, 225}, {280, 225}, {304, 225}, {328, 225}, {352, 225},
          {244, 163}, {268, 163}, {292, 163}, {316, 163}, {340, 163}, {364, 163},
          {244, 187}, {268, 187}, {292, 187}, {316, 187}, {340, 187}, {364, 187},
          {244, 211}, {268, 211}, {292, 211}, {316, 211}, {340, 211}, {364, 211},
}};
// clang-format on

// Buttons

// Their numbers, after Menu, Options and Help.
enum class PokerButton {
    Ante = 4,
    AnteChange,
    Done,
    BetChange,
    Call,
    Raise,
    FoldToBet,
    ShowToBet,
    Bet,
    Check,
    Fold,
    Show,
    Clear,
    Continue,
};

// From button 1 on.
inline constexpr std::array<Button, 17> pkButtons{{
    {{277, 446, 397, 477}, 0, false},   // Menu
    {{397, 446, 517, 477}, 2, false},   // Options
    {{517, 446, 637, 477}, 4, false},   // Help
    {{277, 416, 457, 447}, 22, true},   // Ante
    {{457, 416, 637, 447}, 20, false},  // Change
    {{277, 416, 457, 447}, 18, true},   // Done
    {{457, 416, 637, 447}, 20, false},  // Change
    {{277, 416, 367, 447}, 6, true},    // Call
    {{367, 416, 457, 447}, 8, true},    // Raise
    {{457, 416, 547, 447}, 10, true},   // Fold
    {{547, 416, 637, 447}, 12, true},   // Show
    {{277, 416, 367, 447}, 14, true},   // Bet
    {{367, 416, 457, 447}, 16, true},   // Check
    {{457, 416, 547, 447}, 10, true},   // Fold
    {{547, 416, 637, 447}, 12, true},   // Show
    {{457, 416, 637, 447}, 24, true},   // Clear
    {{277, 416, 637, 447}, 26, true},   // Continue
}};

// The options screen

inline constexpr int kNoRaiseLimit = 10000;
inline constexpr std::array<TickChoice, 3> kRaiseCounts{
    {{{92, 117}, 1, "1"}, {{126, 117}, 3, "3"}, {{160, 117}, kNoRaiseLimit, "No limit"}}};
inline constexpr std::array<TickGroup, 1> kOptionGroups{{{"Raises a round", kRaiseCounts}}};

inline constexpr OptionsScreen kOptionsScreen{
    .picture = "pic\\poker.pcx",
    .title = "Poker",
    .tickGroups = kOptionGroups,
    .limits = LimitBoxes{.upper = {"Maximum bet", {92, 55, 228, 72}, 2, 100001},
                         .lower = {"Maximum raise", {92, 86, 228, 103}, 1, 500, true}},
    .buttonsTop = 138};

}  // namespace tarrowyn::poker
