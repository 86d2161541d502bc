// What tells one slot machine from another. The game and its art both go by this description.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/display/colors.h"
#include "common/framework/game_id.h"
#include "platform/geometry.h"

namespace tarrowyn::slots {

inline constexpr int kMaxReels = 4;
inline constexpr int kStripLength = 32;
// Each coin lights one more pay line.
inline constexpr int kMaxCoins = 3;

// An image of the machine's symbol sheet.
using Symbol = std::int8_t;
inline constexpr Symbol kAny = -1;

using Strip = std::array<Symbol, kStripLength>;
// A symbol for each reel, from the left.
using Line = std::array<Symbol, kMaxReels>;

struct PayRow {
    Line symbols;
    // Credits, when one, two or three coins were played.
    std::array<int, kMaxCoins> pays;
};

// A lamp for each pay line.
using CoinLights = std::array<RECT, kMaxCoins>;

struct Machine {
    GameId game;
    std::string_view name;

    // The first screen with the palette, the whole cabinet, and the symbols.
    std::string_view screenPicture;
    std::string_view cabinetPicture;
    std::string_view symbolSheet;
    int numpics = 0;

    std::span<const Strip> ReelLUT;
    // The first row that matches pays. The top row is the jackpot.
    std::span<const PayRow> payoffFacts;

    // The top left corner of the first reel's window, in the play view.
    Point firstReel;
    // One set of lamps for each side that has them, and their colour when they are out.
    std::span<const CoinLights> coinLights;
    Color unlitColor = kBlack;

    // The jackpot is a growing pot, in place of the top row's pay.
    bool progressive = false;
    // The unlit cash-out button can always be pushed, not just after a cash-out. It does nothing.
    bool looseCashOutButton = false;

    constexpr int ReelCount() const { return static_cast<int>(ReelLUT.size()); }
};

}  // namespace tarrowyn::slots
