#include "assets/characters/character_record.h"

#include <algorithm>
#include <array>

namespace tarrowyn::assets {
namespace {

constexpr int kNever = 0;
constexpr int kAlways = 100;
constexpr int kUnusedByte = 0;

constexpr int kLadderRungs = 9;

// A game climbs a ladder until a rung is taken, and a seat that takes none leaves the table; so
// the highest rung of the stakes is certain.
void AppendLadder(Bytes& record, Stakes stakes, int bias = 0) {
    for (int rung = 0; rung < kLadderRungs; ++rung) {
        const int rungsLeft = std::max(1, stakes.highest - rung + 1);
        Append8(record, (rung < stakes.lowest ? kNever : kAlways / rungsLeft) + bias);
    }
}

int SplitChance(const BlackjackHabits& habits, int rank) {
    constexpr int kAce = 1;
    if (rank == kAce || rank == 8) return kAlways;
    const bool betterLeftWhole = rank == 4 || rank == 5 || rank >= 10;
    return betterLeftWhole ? kNever : habits.splits;
}

int HitChance(const BlackjackHabits& habits, int total) {
    if (total <= habits.hitsUpTo) return kAlways;
    return total == habits.hitsUpTo + 1 ? habits.pushesLuck : kNever;
}

void AppendBlackjack(Bytes& record, const BlackjackHabits& habits, Stakes stakes) {
    constexpr int kRanks = 13;
    constexpr int kLowestTotal = 2;
    constexpr int kHighestTotal = 21;
    constexpr int kHighestDouble = 11;
    for (int rank = 1; rank <= kRanks; ++rank) Append8(record, SplitChance(habits, rank));
    for (int total = kLowestTotal; total <= kHighestTotal; ++total) {
        Append8(record, total >= habits.doublesFrom && total <= kHighestDouble ? kAlways : kNever);
    }
    Append8(record, habits.insures);
    AppendLadder(record, stakes);
    for (int total = kLowestTotal; total <= kHighestTotal; ++total) {
        Append8(record, HitChance(habits, total));
    }
}

void AppendBaccarat(Bytes& record, const BaccaratHabits& habits, Stakes stakes) {
    AppendLadder(record, stakes);
    for (const int chance : {kUnusedByte, habits.banker, habits.tie}) Append8(record, chance);
}

// How sure a player is of each grade of hand: nothing, a low pair, a high pair, two pair and up.
// Nobody knows the size of a bet, so whoever gave up pairs would lose to anyone who always raises.
using Confidence = std::array<int, 14>;
constexpr Confidence kToOpen = {0, 30, 65, 85, 90, 95, 95, 100, 100, 100, 100, 100, 100, 100};
constexpr Confidence kToStay = {0, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr Confidence kToRaise = {0, 10, 35, 60, 80, 90, 90, 100, 100, 100, 100, 100, 100, 100};

void AppendByGrade(Bytes& record, const Confidence& confidence, int weakest, int strongest,
                   int bias = 0) {
    for (const int sure : confidence) {
        Append8(record, weakest + (strongest - weakest) * sure / kAlways + bias);
    }
}

void AppendPoker(Bytes& record, const PokerHabits& habits, Stakes stakes) {
    // Poker shifts its random number by these before it compares, so the bytes shift alike.
    constexpr int kStayBias = -80;
    constexpr int kRaiseBias = 20;
    constexpr int kBetBias = -20;
    const int bluffRaises = habits.bluffs / 4;

    AppendByGrade(record, kToOpen, habits.bluffs, kAlways);
    AppendByGrade(record, kToStay, habits.chases, kAlways, kStayBias);
    // A seat's first raise of the evening and its later ones.
    AppendByGrade(record, kToRaise, bluffRaises, habits.raises, kRaiseBias);
    AppendByGrade(record, kToRaise, bluffRaises, habits.raises, kRaiseBias);

    // Poker's rung 0 is a token dollar. A hand has up to five rounds of bets, so the stakes are
    // halved, and the tenth bet rung, which shares a byte with the first raise rung, is not
    // reached.
    const Stakes pokerStakes = {1 + stakes.lowest / 2, 1 + (stakes.highest + 1) / 2};
    AppendLadder(record, pokerStakes, kBetBias);
    AppendLadder(record, pokerStakes);
}

void AppendCraps(Bytes& record, const CrapsHabits& habits, Stakes stakes) {
    AppendLadder(record, stakes);
    for (const int chance :
         {habits.pass, habits.dontPass, habits.come, habits.dontCome, habits.field, habits.horn,
          habits.place, kUnusedByte, habits.hardway, habits.lay, habits.buy}) {
        Append8(record, chance);
    }
}

}  // namespace

Bytes EncodeCharacter(const Temperament& temperament) {
    Bytes record;
    AppendBlackjack(record, temperament.blackjack, temperament.stakes);
    AppendBaccarat(record, temperament.baccarat, temperament.stakes);
    AppendPoker(record, temperament.poker, temperament.stakes);
    AppendCraps(record, temperament.craps, temperament.stakes);
    record.resize(kCharacterRecordSize);
    return record;
}

}  // namespace tarrowyn::assets
