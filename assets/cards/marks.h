// The suit marks and the rank letters of the cards.
#pragma once

#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

// Numbered as in card codes.
enum class Suit { Diamonds = 1, Clubs, Hearts, Spades };

constexpr int IndexOf(Suit suit) {
    return static_cast<int>(suit) - static_cast<int>(Suit::Diamonds);
}

Pixel InkOf(Suit suit);

// Each is narrow enough for the strip that shows of a card under another.
Shape RankLetter(int rank);
Shape SmallPip(Suit suit);

Shape Pip(Suit suit);
// For any size: 20 high, around the origin.
Path PipOutline(Suit suit);

}  // namespace tarrowyn::assets
