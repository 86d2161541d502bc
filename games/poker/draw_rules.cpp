/*
 * Decides which of five cards a computer player holds and how strong its hand feels, and whether a
 * person's discards are allowed. Evaluate grades the hand, sorts a copy in which each card
 * remembers its slot, chooses the holds for that grade, and discards the rest. Straights are
 * looked for by position in the sorted copy, while marks refer to slots in the hand as dealt. The
 * draw strengths share a scale with Grade, since the larger of the two becomes the second grade of
 * the result.
 */
#include "games/poker/draw_rules.h"

#include <algorithm>
#include <tuple>

#include "common/display/random.h"

namespace tarrowyn::poker {
namespace {

constexpr std::size_t kMostDiscards = 3;
constexpr Marks kAllFive{0b11111};

// How strong each kind of draw feels to a computer player.
constexpr int kNothing = 1;
constexpr int kHighCards = 2;
constexpr int kThreeFlush = 3;
constexpr int kInsideStraight = 5;
constexpr int kOpenStraight = 7;
constexpr int kFourFlush = 9;

// A low pair is kept rather than an inside straight three times in eight.
constexpr int kPairChances = 8;
constexpr int kPairKept = 3;

struct Draw {
    int altgrade = 0;
    Marks held;
};

struct Card {
    int value = 0;
    int suit = 0;
    int slot = 0;
};

// Lowest value first, and equal values by suit: a look for flushes leaves them so.
using SortedHand = std::array<Card, kHandCards>;

SortedHand Sorted(const FiveCards& cards) {
    SortedHand hand;
    for (int slot = 0; slot < kHandCards; ++slot) {
        hand[slot] = {PokerValue(cards[slot]), PokerSuit(cards[slot]), slot};
    }
    std::ranges::sort(hand, {}, [](const Card& card) { return std::tuple(card.value, card.suit); });
    return hand;
}

template <typename Test>
Marks SlotsWhere(const SortedHand& hand, Test test) {
    Marks slots;
    for (const Card& card : hand) slots[card.slot] = test(card);
    return slots;
}

Marks PairedCards(const SortedHand& hand) {
    return SlotsWhere(hand, [&](const Card& card) {
        // More than one of a value covers a pair, both of two pairs, and three or four of a kind,
        // so one test serves all these grades.
        return std::ranges::count(hand, card.value, &Card::value) > 1;
    });
}

Marks CardsOfOneSuit(const SortedHand& hand, int howMany) {
    return SlotsWhere(hand, [&](const Card& card) {
        // The count has to match exactly: a hand with four of a suit yields nothing for 3. Among
        // five cards only one suit can reach 3, so a search for 3 or 4 never mixes suits.
        return std::ranges::count(hand, card.suit, &Card::suit) == howMany;
    });
}

// The hand without the card at one position.
struct FourCards {
    std::array<int, 4> values{};
    Marks slots;

    // Expects a sorted hand. The four values then stay in rising order, and Spans relies on that
    // when it compares neighbours and the two ends.
    FourCards(const SortedHand& hand, int without) {
        int next = 0;
        for (int position = 0; position < kHandCards; ++position) {
            if (position == without) continue;
            values[next++] = hand[position].value;
            slots.set(hand[position].slot);
        }
    }

    // Four different values, the highest so far above the lowest.
    bool Spans(int distance) const {
        // Four different values 3 apart from end to end are consecutive, as in 5, 6, 7, 8. At 4
        // apart one value is missing inside, as in 5, 6, 8, 9.
        return std::ranges::adjacent_find(values) == values.end() &&
               values.back() - values.front() == distance;
    }
};

constexpr int kLowest = 0;
constexpr int kSecondHighest = 3;
constexpr int kHighest = 4;

Marks OtherOpenStrait(const SortedHand& hand) {
    for (const int without : {kHighest, kLowest}) {
        if (const FourCards four(hand, without); four.Spans(3)) return four.slots;
    }
    // An ace sorts as the highest card, so in 2, 3, 4, 9 and ace the odd card is the second
    // highest. Leaving out the 9 brings the ace next to the low cards.
    const FourCards withAce(hand, kSecondHighest);
    return withAce.values == std::array{2, 3, 4, kAceHigh} ? withAce.slots : Marks();
}

Marks OtherInsideStrait(const SortedHand& hand) {
    constexpr std::array<std::array<int, 4>, 6> kWithAce{{{2, 3, 5, kAceHigh},
                                                          {2, 4, 5, kAceHigh},
                                                          {3, 4, 5, kAceHigh},
                                                          {10, kJack, kKing, kAceHigh},
                                                          {10, kJack, kQueen, kAceHigh},
                                                          {10, kQueen, kKing, kAceHigh}}};
    const FourCards withAce(hand, kSecondHighest);
    if (std::ranges::count(kWithAce, withAce.values) > 0) return withAce.slots;
    const FourCards lowest(hand, kHighest);
    return lowest.Spans(4) ? lowest.slots : Marks();
}

// The high cards, and never fewer than the two highest.
Draw OtherNada(const SortedHand& hand) {
    Marks held = SlotsWhere(hand, [](const Card& card) { return card.value >= kJack; });
    // Read before the two highest cards are added below. A hand of 2, 4, 6, 7, 9 holds the 7 and
    // the 9 but still counts as kNothing.
    const int altgrade = held.any() ? kHighCards : kNothing;
    return {altgrade, held.set(hand[kHighest].slot).set(hand[kSecondHighest].slot)};
}

Draw OtherChoose(const SortedHand& hand) {
    // The strongest draw comes first and the first one found is taken, so a hand with both four of
    // a suit and an open straight goes for the flush.
    for (const Draw& draw :
         {Draw{kFourFlush, CardsOfOneSuit(hand, 4)}, Draw{kOpenStraight, OtherOpenStrait(hand)},
          Draw{kInsideStraight, OtherInsideStrait(hand)},
          Draw{kThreeFlush, CardsOfOneSuit(hand, 3)}}) {
        if (draw.held.any()) return draw;
    }
    return OtherNada(hand);
}

Draw PairOrDraw(const SortedHand& hand) {
    Draw draw = OtherChoose(hand);
    const bool fondOfPair = randomer(kPairChances) < kPairKept;
    // Only an inside straight is left to chance. Three of a suit, at 3, gives way to the pair
    // every time, and an open straight, at 7, beats it every time.
    if (draw.altgrade < kInsideStraight || (draw.altgrade == kInsideStraight && fondOfPair)) {
        draw.held = PairedCards(hand);
    }
    return draw;
}

Draw ChooseHolds(const SortedHand& hand, Grade grade) {
    switch (grade) {
        case Grade::HighCard: return OtherChoose(hand);
        case Grade::LowPair: return PairOrDraw(hand);
        case Grade::JacksOrBetter:
        case Grade::TwoPair:
        case Grade::ThreeOfAKind:
        case Grade::FourOfAKind: return {kNothing, PairedCards(hand)};
        // The grades left, such as a straight or a full house, need all five cards, so Evaluate
        // ends up with no discards.
        default: return {kNothing, kAllFive};
    }
}

}  // namespace

bool MayDiscard(const Variant& variant, const SevenCards& cards, Marks marks) {
    if (variant.dropsTwo) return marks.count() == kCardSlots - kHandCards;
    if (marks.count() <= kMostDiscards) return true;
    const Marks aces = SlotsWhere(Sorted(FirstFive(cards)),
                                  [](const Card& card) { return card.value == kAceHigh; });
    // Four cards may go only when the one kept is an ace. Marking all five is refused, since that
    // would give up the ace too.
    return aces.any() && (aces & marks).none();
}

Evaluation Evaluate(const FiveCards& cards) {
    const Grade grade = PKGrade(cards).finalgrade;
    const Draw draw = ChooseHolds(Sorted(cards), grade);
    // Holding slots 0 and 3 discards 1, 2 and 4. The mask keeps the complement from marking any
    // slot past the first five.
    return {grade, std::max(static_cast<int>(grade), draw.altgrade), kAllFive & ~draw.held};
}

}  // namespace tarrowyn::poker
