// What five cards are worth, which five of seven to keep, and whose hand is best.
#pragma once

#include <array>
#include <bitset>
#include <compare>
#include <optional>
#include <vector>

#include "common/display/cards.h"
#include "common/framework/player_record.h"
#include "games/poker/variants.h"

namespace tarrowyn::poker {

// Card codes, by slot.
using FiveCards = std::array<int, kHandCards>;
using SevenCards = std::array<int, kCardSlots>;
// A bit for each slot whose card is to be dropped.
using Marks = std::bitset<kCardSlots>;

inline constexpr int kAceHigh = 14;

// Stands in a slot that is still to be dealt. From slot 2 on, a filler outranks every card and
// never pairs, runs or suits with anything, so that part of a hand can be graded.
constexpr int FillerFor(int slot) {
    return kFirstJoker + slot;
}

// 2 to kAceHigh and 1 to 4 for the playing cards; more for jokers and fillers.
int PokerValue(int card);
int PokerSuit(int card);

// The numbers index a computer player's character record.
enum class Grade {
    HighCard = 0,
    LowPair = 1,
    JacksOrBetter = 2,
    TwoPair = 3,
    ThreeOfAKind = 4,
    Straight = 5,
    Flush = 6,
    FullHouse = 7,
    FourOfAKind = 8,
    StraightFlush = 9,
    FiveOfAKind = 11,
    RoyalFlush = 13,
};

// The better hand compares greater.
struct HandRank {
    Grade finalgrade = Grade::HighCard;
    // The value that the hand is called by, and the lower of two pairs.
    int hicard = 0;
    int nxthicard = 0;
    // Highest first.
    std::array<int, kHandCards> values{};

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the implied comparison with 0 for a pointer
    auto operator<=>(const HandRank&) const = default;
};

HandRank PKGrade(const FiveCards& cards);

FiveCards FirstFive(const SevenCards& cards);
// The unmarked cards in their order, and then empty slots.
SevenCards WithoutMarked(const SevenCards& cards, Marks marks);

// The two cards that a computer player drops. It goes by grade and high card alone, and so may
// well throw its best kicker away.
Marks FindBestGrade(const SevenCards& cards);

// What the others can see of a stud hand.
HandRank GradeUpCards(const Variant& variant, const SevenCards& cards);

// Empty for a seat that is not in the hand.
using GradeTable = std::array<std::optional<HandRank>, kSeats>;
// The seats that hold the best hand, lowest first; none when nobody is in.
std::vector<int> BestSeats(const GradeTable& gradetable);

}  // namespace tarrowyn::poker
