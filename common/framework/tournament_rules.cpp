#include "common/framework/tournament_rules.h"

#include <algorithm>

namespace tarrowyn {
namespace {

constexpr std::array<TourLeg, 6> kGrandLegs{{
    {GameNumber(GameId::Blackjack), 1, 20},
    {GameNumber(GameId::PaiGow), 2, 10},
    {GameNumber(GameId::RedDog), 3, 10},
    {GameNumber(GameId::Baccarat), 4, 10},
    {GameNumber(GameId::Craps), 5, 15},
    {GameNumber(GameId::Roulette), 6, 30},
}};
constexpr std::array<TourLeg, 3> kVideoPokerLegs{{
    {GameNumber(GameId::VideoPoker), 0, 30},
    {GameNumber(GameId::JokersWild), 1, 20},
    {GameNumber(GameId::DeucesWild), 2, 20},
}};
constexpr TourLeg kBlackjackLeg{GameNumber(GameId::Blackjack), 0, 100};
constexpr int kSlotQuota = 20;

std::vector<TourLeg> SlotLegs() {
    std::vector<TourLeg> legs;
    for (int game = kFirstSlotMachine; game <= kLastSlotMachine; ++game) {
        legs.push_back({game, game - kFirstSlotMachine, kSlotQuota});
    }
    return legs;
}

bool IsComplete(const PlayerStuff& record, const TourLeg& leg) {
    return record.tourGames[leg.counter] >= leg.quota;
}

TourFlag CountRound(PlayerStuff& record, const TourLeg& leg) {
    std::int8_t& played = record.tourGames[leg.counter];
    if (played < INT8_MAX) ++played;
    const auto complete = [&record](const TourLeg& each) { return IsComplete(record, each); };
    if (std::ranges::all_of(LegsOf(record.tournament), complete)) return TourFlag::Over;
    return played == leg.quota ? TourFlag::QuotaMet : TourFlag::GoOn;
}

}  // namespace

std::vector<TourLeg> LegsOf(Tournament kind) {
    switch (kind) {
        case Tournament::Grand: return {kGrandLegs.begin(), kGrandLegs.end()};
        case Tournament::Slots: return SlotLegs();
        case Tournament::VideoPoker: return {kVideoPokerLegs.begin(), kVideoPokerLegs.end()};
        case Tournament::Blackjack: return {kBlackjackLeg};
        default: return {};
    }
}

std::optional<TourLeg> LegFor(Tournament kind, GameId game) {
    // The blackjack tournament counts every round, wherever it is played.
    if (kind == Tournament::Blackjack) return kBlackjackLeg;
    for (const TourLeg& leg : LegsOf(kind)) {
        if (leg.game == GameNumber(game)) return leg;
    }
    return std::nullopt;
}

bool HasMetQuota(const PlayerStuff& record, Tournament kind, GameId game) {
    const std::optional<TourLeg> leg = LegFor(kind, game);
    return leg && leg->game == GameNumber(game) && IsComplete(record, *leg);
}

bool IsBarred(const PlayerStuff& record, Tournament kind, GameId game) {
    return kind != Tournament::Slots && HasMetQuota(record, kind, game);
}

TourFlag CountTournamentRound(PlayerStuff& record, GameId game, Money minimumBet) {
    const std::optional<TourLeg> leg = LegFor(record.tournament, game);
    const TourFlag flag = leg ? CountRound(record, *leg) : TourFlag::GoOn;
    return record.bank < minimumBet || record.bank <= 0 ? TourFlag::Over : flag;
}

}  // namespace tarrowyn
