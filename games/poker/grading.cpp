/*
 * Grades five cards by sorting their values highest first and counting equal ones: a repeated
 * value settles the grade by groups, and five different values are tested for a straight and a
 * flush. The resulting ranks compare by grade, then by the values that name the hand, then by all
 * five values, so suits never break a tie. Choosing five of seven and rating open stud cards go
 * through the same grading.
 */
#include "games/poker/grading.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tarrowyn::poker {
namespace {

using Values = std::array<int, kHandCards>;

constexpr int kJokerValue = 15;
constexpr int kJokerSuit = 5;
constexpr Values kWheel{kAceHigh, 5, 4, 3, 2};

// Cards of one value.
struct Group {
    int size = 0;
    int value = 0;
};

// The two largest groups; of two that are equally large, the higher comes first.
std::pair<Group, Group> LargestGroups(const Values& descending) {
    Group first;
    Group second;
    for (int i = 0; i < kHandCards;) {
        Group group{0, descending[i]};
        for (; i < kHandCards && descending[i] == group.value; ++i) ++group.size;
        if (group.size > first.size) {
            // The former largest group moves down to second. In 9 9 4 4 4 the pair is first until
            // the three fours displace it, which gives a full house called by its fours.
            second = std::exchange(first, group);
        } else if (group.size > second.size) {
            second = group;
        }
    }
    return {first, second};
}

HandRank GradeGroups(Group first, Group second, const Values& values) {
    const auto called = [&](Grade grade) { return HandRank{grade, first.value, 0, values}; };
    if (first.size == 5) return called(Grade::FiveOfAKind);
    if (first.size == 4) return called(Grade::FourOfAKind);
    if (first.size == 3) return called(second.size == 2 ? Grade::FullHouse : Grade::ThreeOfAKind);
    if (second.size == 2) return {Grade::TwoPair, first.value, second.value, values};
    return called(first.value >= kJack ? Grade::JacksOrBetter : Grade::LowPair);
}

HandRank GradeUnpaired(const Values& values, bool flush) {
    const bool wheel = values == kWheel;
    // With no value repeated, a spread of four means five in a row, as from 9 to 5. The wheel
    // spreads from 14 to 2, so it needs its own test, and it is called by its five to lose to a
    // six-high straight.
    const bool straight = wheel || values.front() - values.back() == kHandCards - 1;
    const int hicard = wheel ? values[1] : values[0];
    const auto called = [&](Grade grade) { return HandRank{grade, hicard, 0, values}; };
    if (!straight) return called(flush ? Grade::Flush : Grade::HighCard);
    if (!flush) return called(Grade::Straight);
    return called(hicard == kAceHigh ? Grade::RoyalFlush : Grade::StraightFlush);
}

}  // namespace

int PokerValue(int card) {
    // Past the last joker the values go up in twos, 17, 19, 21, so that fillers cannot make a run.
    if (card >= kFirstJoker) return kJokerValue + 2 * std::max(0, card - kLastJoker);
    return RankOf(card) == kAce ? kAceHigh : RankOf(card);
}

int PokerSuit(int card) {
    return card >= kFirstJoker ? kJokerSuit + std::max(0, card - kLastJoker) : SuitOf(card);
}

HandRank PKGrade(const FiveCards& cards) {
    Values values{};
    std::ranges::transform(cards, values.begin(), PokerValue);
    std::ranges::sort(values, std::greater{});

    const auto [first, second] = LargestGroups(values);
    if (first.size > 1) return GradeGroups(first, second, values);
    const bool flush = std::ranges::count(cards, PokerSuit(cards[0]), PokerSuit) == kHandCards;
    return GradeUnpaired(values, flush);
}

FiveCards FirstFive(const SevenCards& cards) {
    FiveCards five{};
    std::copy_n(cards.begin(), kHandCards, five.begin());
    return five;
}

SevenCards WithoutMarked(const SevenCards& cards, Marks marks) {
    SevenCards kept{};
    int next = 0;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (!marks[slot]) kept[next++] = cards[slot];
    }
    return kept;
}

Marks FindBestGrade(const SevenCards& cards) {
    Marks bestDrop;
    // The -1 lets the first pair tried replace this. Later pairs must be strictly better, so among
    // equals the earliest stays.
    std::pair<Grade, int> best{Grade::HighCard, -1};
    for (int first = 0; first < kCardSlots; ++first) {
        for (int second = first + 1; second < kCardSlots; ++second) {
            const Marks drop = Marks().set(first).set(second);
            const HandRank rank = PKGrade(FirstFive(WithoutMarked(cards, drop)));
            const std::pair worth{rank.finalgrade, rank.hicard};
            if (worth > best) {
                best = worth;
                bestDrop = drop;
            }
        }
    }
    return bestDrop;
}

HandRank GradeUpCards(const Variant& variant, const SevenCards& cards) {
    // Four cards at most lie open, and no open slot has the last slot's filler.
    FiveCards open{};
    std::copy_n(cards.begin() + variant.FirstUpCard(), kHandCards - 1, open.begin());
    // This fifth card keeps an open 9 8 7 6 a mere high card hand.
    open.back() = FillerFor(kCardSlots - 1);
    return PKGrade(open);
}

std::vector<int> BestSeats(const GradeTable& gradetable) {
    const std::optional<HandRank> best = std::ranges::max(gradetable);
    std::vector<int> seats;
    for (int who = 0; who < kSeats; ++who) {
        // An empty entry sorts below any hand. When nobody is in, best is empty too and would
        // match every seat without the first test.
        if (best && gradetable[who] == best) seats.push_back(who);
    }
    return seats;
}

}  // namespace tarrowyn::poker
