#include "common/framework/shoe.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/display/cards.h"
#include "common/display/random.h"
#include "common/display/table_sprites.h"
#include "common/framework/table_layout.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr std::array<int, kLastJoker> freshdeck{
    3,  26, 11, 25, 42, 10, 37, 8,  35, 45, 12, 36, 50, 28, 14, 1,  33, 27,
    4,  48, 17, 13, 22, 30, 44, 20, 38, 5,  51, 9,  53, 31, 49, 52, 46, 19,
    34, 43, 2,  41, 23, 54, 32, 6,  47, 18, 40, 16, 24, 7,  15, 39, 29, 21};

// Both for one to eight decks.
constexpr std::array<int, kMaxDecks> gShuffleMarkList{53, 74, 128, 182, 236, 290, 344, 398};
constexpr std::array<int, kMaxDecks> rflandr{127, 255, 255, 511, 511, 511, 511, 511};

constexpr int kSearchDownwardBit = 8;
constexpr int kFreshRiffleChoices = 32;
constexpr int kFewestShufflePasses = 3;
constexpr int kShufflePassChoices = 8;
constexpr int kRifflesPerPass = 15;

std::vector<int> deck;
int gDeckPtr = 0;
int gShuffleMark = 0;

int DeckLength() {
    return static_cast<int>(deck.size());
}

// Refills the shoe from its last place down, each time with the nearest card to a random place.
void rifle() {
    const int length = DeckLength();
    const int sizeIndex = length / static_cast<int>(freshdeck.size()) - 1;
    std::vector<int> odeck = deck;
    for (int target = length - 1; target >= 0; --target) {
        int place = randomer(-kRandomRange) & rflandr[sizeIndex];
        while (place >= length) place /= 2;
        const int step = (place & kSearchDownwardBit) != 0 ? length - 1 : 1;
        while (odeck[place] == kNoCard) {
            place += step;
            if (place >= length) place -= length;
        }
        deck[target] = std::exchange(odeck[place], kNoCard);
    }
    gDeckPtr = 0;
    gShuffleMark = gShuffleMarkList[sizeIndex];
}

}  // namespace

int gNumberOfDecks = 1;
const platform::RunState atStart(deck, gDeckPtr, gShuffleMark, gNumberOfDecks);

void FreshenTheDeck() {
    deck.clear();
    for (int i = 0; i < std::clamp(gNumberOfDecks, 1, kMaxDecks); ++i) {
        deck.insert(deck.end(), freshdeck.begin(), freshdeck.end());
    }
    const int riffles = randomer(kFreshRiffleChoices);
    // No riffle at all would deal the cards in their known order.
    if (riffles == 0) shuffle();
    for (int i = 0; i < riffles; ++i) rifle();
}

void shuffle() {
    if (deck.empty()) return;
    const int passes = kFewestShufflePasses + randomer(kShufflePassChoices);
    for (int i = 0; i < passes * kRifflesPerPass; ++i) rifle();
}

bool CheckForReshuffle() {
    if (deck.empty() || gDeckPtr < gShuffleMark) return false;
    shuffle();
    return true;
}

int DealTopCard() {
    while (gDeckPtr < DeckLength()) {
        const int card = deck[gDeckPtr++];
        if (IsPlayingCard(card)) return card;
    }
    return kNoCard;
}

std::span<int> UndealtCards() {
    return std::span(deck).subspan(gDeckPtr);
}

void DrawDiscardBox() {
    const int cardsPerLevel = std::max(1, gShuffleMark / kDiscardTrayLevels);
    const int level =
        gDeckPtr == 0 ? 0 : std::min(1 + gDeckPtr / cardsPerLevel, kDiscardTrayLevels);
    DrawCard(kDiscardTray, kEmptyDiscardTray + level);
}

}  // namespace tarrowyn
