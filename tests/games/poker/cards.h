// Cards written as text: "As Td 9c" is the ace of spades, the ten of diamonds and the nine of
// clubs.
#pragma once

#include <string_view>

#include "games/poker/grading.h"

namespace tarrowyn::poker {

// The slots after the given cards hold their fillers.
inline SevenCards Cards(std::string_view text) {
    constexpr std::string_view kRankLetters = " A23456789TJQK";
    constexpr std::string_view kSuitLetters = " dchs";
    SevenCards cards{};
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        const std::size_t at = 3 * slot;
        cards[slot] = at < text.size()
                          ? CardOf(kRankLetters.find(text[at]), kSuitLetters.find(text[at + 1]))
                          : FillerFor(slot);
    }
    return cards;
}

inline FiveCards Five(std::string_view text) {
    return FirstFive(Cards(text));
}

// An x for each marked slot: "..xx.".
inline Marks Marked(std::string_view text) {
    Marks marks;
    for (std::size_t slot = 0; slot < text.size(); ++slot) marks[slot] = text[slot] == 'x';
    return marks;
}

}  // namespace tarrowyn::poker
