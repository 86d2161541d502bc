// Card codes. 1 to 52 are thirteen diamonds, clubs, hearts and spades, each from ace to king.
#pragma once

namespace tarrowyn {

inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;
inline constexpr int kCardsInDeck = kRanks * kSuits;

inline constexpr int kNoCard = 0;
inline constexpr int kFirstJoker = 53;
inline constexpr int kLastJoker = 54;

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

constexpr bool IsPlayingCard(int card) {
    return card >= 1 && card <= kCardsInDeck;
}

// 1 to 13, and 0 for anything but a playing card.
constexpr int RankOf(int card) {
    return IsPlayingCard(card) ? (card - 1) % kRanks + 1 : 0;
}

// 1 to 4, and 0 for anything but a playing card.
constexpr int SuitOf(int card) {
    return IsPlayingCard(card) ? (card - 1) / kRanks + 1 : 0;
}

constexpr int CardOf(int rank, int suit) {
    return (suit - 1) * kRanks + rank;
}

// Further codes that DrawCard understands. From 100 on they name the images of the sheet of backs,
// and from 200 on those of the game's own sheet.
inline constexpr int kCardBack = 100;
inline constexpr int kJokerPicture = 101;
inline constexpr int kFlyingCard = 102;
inline constexpr int kFirstShoeFrame = 200;
inline constexpr int kEmptyDiscardTray = 206;
inline constexpr int kDiscardTrayLevels = 5;

}  // namespace tarrowyn
