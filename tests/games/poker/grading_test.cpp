/*
 * Checks how poker hands are graded, compared and named. One test grades all five-card hands and
 * compares the totals with the known counts; the others use hands written as text for order, ties,
 * open cards and the choice of five from seven. PKGrade gives the HandRank that the comparisons,
 * BestSeats and HandPhrases work from.
 */
#include "games/poker/grading.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/poker/announcement.h"
#include "tests/games/poker/cards.h"

namespace tarrowyn::poker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps to the next five codes in rising order; false after the last.
bool NextHand(FiveCards& cards) {
    for (int slot = kHandCards - 1; slot >= 0; --slot) {
        // The highest code a slot can hold leaves room for the slots after it. From 1, 2, 3, 51,
        // 52 the last two are at their limit, so the third becomes 4 and the rest follow as 5 and
        // 6. The codes must be in rising order to begin with.
        if (cards[slot] == kCardsInDeck - (kHandCards - 1 - slot)) continue;
        ++cards[slot];
        for (int next = slot + 1; next < kHandCards; ++next) cards[next] = cards[next - 1] + 1;
        return true;
    }
    return false;
}

TEST(PokerGrading, AllHandsGiveTheKnownCounts) {
    std::map<Grade, int> counts;
    std::set<HandRank> ranks;
    FiveCards cards{1, 2, 3, 4, 5};
    // The first hand is graded before the first step, so it is counted too; in all there are
    // 2,598,960.
    do {
        const HandRank rank = PKGrade(cards);
        ++counts[rank.finalgrade];
        ranks.insert(rank);
    } while (NextHand(cards));

    // All pairs shared over 13 values make 84,480 each. Jacks, queens, kings and aces take four
    // shares, and the low pairs the other nine.
    constexpr int kPairsOfOneValue = 1098240 / kRanks;
    const std::map<Grade, int> known{{Grade::RoyalFlush, 4},
                                     {Grade::StraightFlush, 36},
                                     {Grade::FourOfAKind, 624},
                                     {Grade::FullHouse, 3744},
                                     {Grade::Flush, 5108},
                                     {Grade::Straight, 10200},
                                     {Grade::ThreeOfAKind, 54912},
                                     {Grade::TwoPair, 123552},
                                     {Grade::JacksOrBetter, 4 * kPairsOfOneValue},
                                     {Grade::LowPair, 9 * kPairsOfOneValue},
                                     {Grade::HighCard, 1302540}};
    EXPECT_EQ(counts, known);
    // Hands that tie must compare equal, or the set would hold more: suits may separate flushes
    // from other hands, but not one rank from another.
    EXPECT_EQ(ranks.size(), 7462U);
}

TEST(PokerGrading, EachHandBeatsTheOneBefore) {
    // Each hand is compared with its neighbour alone, so a new one has to go in at its exact
    // place. The list includes close steps such as a kicker of 8 against 9, and the straight from
    // the ace up to 5 below the one up to 6.
    const std::vector<std::string_view> rising{
        "7d 5c 4h 3s 2d", "Ad Kc Qh Js 8d", "Ad Kc Qh Js 9d", "2d 2c Ah Ks Qd", "3d 3c 2h 4s 5d",
        "3d 3c 2h 4s 6d", "Jd Jc 2h 3s 4d", "Qd Qc Jh Js Ad", "Kd Kc 2h 2s Ad", "Kd Kc 3h 3s 2d",
        "Kd Kc 3h 3s 4d", "2d 2c 2h As Kd", "3d 3c 3h 2s 4d", "Ad 2c 3h 4s 5d", "2d 3c 4h 5s 6d",
        "Td Jc Qh Ks Ad", "2d 3d 4d 5d 7d", "2d 2c 2h As Ad", "3d 3c 3h 2s 2d", "2d 2c 2h 2s Ad",
        "3d 3c 3h 3s 2d", "As 2s 3s 4s 5s", "2s 3s 4s 5s 6s", "Ts Js Qs Ks As"};
    for (std::size_t i = 1; i < rising.size(); ++i) {
        EXPECT_TRUE(PKGrade(Five(rising[i])) > PKGrade(Five(rising[i - 1]))) << rising[i];
    }
}

TEST(PokerGrading, TheBestSeatsAreThoseWithTheTopRank) {
    const HandRank pair = PKGrade(Five("9d 9c Ah 5s 2d"));
    const HandRank samePair = PKGrade(Five("9h 9s Ad 5c 2c"));
    const HandRank worse = PKGrade(Five("7d 5d 4h 3s 2h"));
    // The two pairs of nines share their kickers and differ in suit, so both seats win. An empty
    // seat is passed over but keeps its number.
    EXPECT_THAT(BestSeats({worse, pair, std::nullopt, samePair}), ElementsAre(1, 3));
    EXPECT_THAT(BestSeats({std::nullopt, std::nullopt, worse, std::nullopt}), ElementsAre(2));
    EXPECT_THAT(BestSeats({}), IsEmpty());
}

TEST(PokerGrading, OnlyOpenCardsDecideWhoOpens) {
    const auto five = [](std::string_view text) { return GradeUpCards(kStud5, Cards(text)); };
    const auto seven = [](std::string_view text) { return GradeUpCards(kStud7, Cards(text)); };
    // In five-card stud the first slot is closed, so this is a king against a queen, and the pair
    // of queens does not show.
    EXPECT_TRUE(five("2d Kc") > five("Qd Qc"));
    EXPECT_TRUE(five("2d Kc") == five("Ad Kh"));
    EXPECT_TRUE(five("9d 2c 2h") > five("Ad Ac Kh"));
    // Four open cards to a royal flush count as ace high, and lose to an open pair of twos.
    EXPECT_TRUE(five("9d 2c 2h 3d 4d") > five("Ts As Ks Qs Js"));
    EXPECT_TRUE(seven("2d 3d 9c") > seven("Ad Ac 8h"));
    // In seven-card stud the first two slots and the last are closed. The open cards differ in the
    // 9 against the 8; the three aces count for nothing.
    EXPECT_TRUE(seven("2d 3d 9c 4h 5h 7s 2c") > seven("Ad Ac 8h 4s 5s 7d Ah"));
}

TEST(PokerGrading, AComputerKeepsItsBestGradeButIgnoresKickers) {
    // The marks are on the two cards left out: here the nines go, and the five hearts stay.
    EXPECT_EQ(FindBestGrade(Cards("2h 9d 5h 9c Jh Kh 7h")), Marked(".x.x..."));
    EXPECT_EQ(FindBestGrade(Cards("9d 8c 7h 6s 5d 4c 3h")), Marked(".....xx"));
    // The ace and the king are left out although they would be the better kickers; the pair of
    // eights is what counts.
    EXPECT_EQ(FindBestGrade(Cards("Ad Kc 8h 8s 2d 4c 6h")), Marked("xx....."));
}

TEST(PokerGrading, HandsAreCalledByName) {
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {"Ad 9c 7h 4s 2d", "acehi"},         {"5d 5c 7h 4s 2d", "pair 5s"},
        {"Ad Ac 7h 4s 2d", "pair aces"},     {"4d Kc 4h Ks Ad", "2pair kings and 4s"},
        {"Td Tc Th Ks Ad", "3kind 10s"},     {"Ad 2c 3h 4s 5d", "straight 5hi"},
        {"Qd 9d 7d 4d 2d", "flush queenhi"}, {"Td Tc Th Ks Kd", "fulhouse"},
        {"Jd Jc Jh Js Kd", "4kind jacks"},   {"9s Ts Js Qs Ks", "stflush kinghi"},
        {"As Ts Js Qs Ks", "rlflush"}};
    for (const auto& [hand, expected] : cases) {
        std::string spoken;
        for (const Phrase phrase : HandPhrases(PKGrade(Five(hand)))) {
            if (!spoken.empty()) spoken += ' ';
            // Joined by their speech names, so the order of the words is checked along with the
            // choice.
            spoken += Speeches[static_cast<int>(phrase)];
        }
        EXPECT_EQ(spoken, expected);
    }
}

}  // namespace
}  // namespace tarrowyn::poker
