/*
 * Checks that the shoe deals complete decks, refills at its mark and comes out in a new order each
 * time, and that the random numbers keep to their range. The tests set the global gNumberOfDecks,
 * refill with FreshenTheDeck, draw with DealTopCard and look at what is left through UndealtCards.
 */
#include "common/framework/shoe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "common/display/cards.h"
#include "common/display/random.h"

namespace tarrowyn::test {
namespace {

TEST(Shoe, DealsEveryCardOnceForEachDeckAndNoJoker) {
    for (gNumberOfDecks = 1; gNumberOfDecks <= kMaxDecks; ++gNumberOfDecks) {
        FreshenTheDeck();
        DealTopCard();
        // One card is already out here, so the counts below are right only if shuffle puts it
        // back.
        shuffle();
        std::array<int, kCardsInDeck> dealt{};
        while (const int card = DealTopCard()) ++dealt.at(card - 1);
        EXPECT_THAT(dealt, ::testing::Each(gNumberOfDecks));
    }
}

TEST(Shoe, IsReshuffledAtItsMark) {
    gNumberOfDecks = 6;
    FreshenTheDeck();
    // Six decks have 6 * 54 = 324 places and the mark lies at 290, so 34 are left there. A deal
    // that passes over jokers can use several places, hence the comparison by size.
    while (UndealtCards().size() > 324 - 290) {
        ASSERT_FALSE(CheckForReshuffle());
        DealTopCard();
    }
    EXPECT_TRUE(CheckForReshuffle());
    EXPECT_EQ(UndealtCards().size(), 324U);
}

TEST(Shoe, NoRefillRepeatsAnOrderOrKeepsTheOldPlace) {
    constexpr std::size_t kRefills = 300;
    std::set<std::vector<int>> orders;
    for (std::size_t i = 0; i < kRefills; ++i) {
        FreshenTheDeck();
        ASSERT_EQ(UndealtCards().size(), 54U);
        orders.emplace(UndealtCards().begin(), UndealtCards().end());
        // Leaves the shoe partly dealt, so that the next size check proves the refill went back to
        // the first place.
        DealTopCard();
    }
    EXPECT_EQ(orders.size(), kRefills);
}

TEST(Random, CoversItsRangeAndNoMore) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(RandomPercentage());
    EXPECT_EQ(seen.size(), 100U);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 99);
}

}  // namespace
}  // namespace tarrowyn::test
