// The controls that both games' options screens have.
#pragma once

#include <array>

#include "common/framework/shoe.h"
#include "common/screens/options_screen.h"

namespace tarrowyn::cardtable {

// Two rows of four boxes, from row `top` down.
constexpr std::array<TickChoice, kMaxDecks> DeckChoices(int top) {
    // One character for each box, so this must keep pace with kMaxDecks: a ninth box would have a
    // blank label.
    constexpr std::string_view kLabels = "12345678";
    constexpr int kLeft = 92;
    constexpr int kPerRow = 4;
    constexpr Size kCell{34, 17};
    std::array<TickChoice, kMaxDecks> choices{};
    for (int i = 0; i < kMaxDecks; ++i) {
        // Column, then row: with `top` at 30, the box for six decks has i = 5 and lands at 92 + 34
        // = 126 across and 30 + 17 = 47 down.
        const Point place{kLeft + i % kPerRow * kCell.width, top + i / kPerRow * kCell.height};
        choices[i] = {place, i + 1, kLabels.substr(i, 1)};
    }
    return choices;
}

inline constexpr std::string_view kDecksCaption = "Decks";

constexpr LimitBoxes BetLimits(RECT maximumBetRect, RECT minimumBetRect, Money highestMaximum) {
    // The caller sets how high the maximum bet may go, but this ceiling on the minimum is shared.
    constexpr Money kHighestMinimum = 500;
    return {.upper = {"Maximum bet", maximumBetRect, 2, highestMaximum},
            .lower = {"Minimum bet", minimumBetRect, 1, kHighestMinimum}};
}

}  // namespace tarrowyn::cardtable
