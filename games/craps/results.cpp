/*
 * Settles a roll for each seated player and then moves the table to its next point. Every region
 * is decided against the point before the roll: winners go to the bank with their stake, and
 * decided piles are cleared. Come and Don't Come bets still standing then travel to the number
 * rolled.
 */
#include "games/craps/results.h"

#include <string>

#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "games/craps/felt.h"
#include "games/craps/racks.h"

namespace tarrowyn::craps {
namespace {

constexpr std::string_view kWins = "%s wins $%s ";

// Odds on a number go with their flat bet, which has just had its bell or buzzer.
bool IsAnnounced(int region) {
    return !IsNumberBet(region, NumberBet::ComeOdds) &&
           !IsNumberBet(region, NumberBet::DontComeOdds);
}

void DisplayAmountWon(Money amount, int who) {
    DisplayPrompt(kWins, {player[who].fname, std::to_string(amount)});
}

// A $10 Place bet on 6 wins 11.70, cut to $11, so $21 goes to the bank and is announced.
void PayBet(int who, int region, int sum) {
    Money returned = BetsOf(who)[region].wager;
    AddMoney(returned, WinAmount(region, returned, sum, passPoint));
    AddMoney(player[who].bank, returned);
    if (!IsAnnounced(region)) return;
    DisplayAmountWon(returned, who);
    ShowWin(region, who);
    CRReStackChips(who);
    CRDrawPlayerChips(who);
}

void SettleBet(int who, int region, Dice dice) {
    if (BetsOf(who)[region].wager == 0) return;
    const Outcome outcome = Decide(region, dice, passPoint);
    if (outcome == Outcome::Stands) return;
    if (outcome == Outcome::Wins) {
        PayBet(who, region, dice.Sum());
    } else if (IsAnnounced(region)) {
        ShowLose(region, who);
    }
    SetPile(who, region, {});
}

// The same roll has decided whatever lay on `to`, so that is empty.
void MoveBet(int who, int from, int to) {
    const Pile pile = BetsOf(who)[from];
    if (pile.wager == 0) return;
    SetPile(who, from, {});
    SetPile(who, to, pile);
}

void SettleSeat(int who, Dice dice) {
    // Settling must finish before the moves, or a Come bet moved to 6 would be won by the very
    // roll that sent it there.
    for (int region = 0; region < kRegions; ++region) SettleBet(who, region, dice);
    if (passPoint != kNoPoint && IsBoxNumber(dice.Sum())) {
        MoveBet(who, kCome, NumberRegion(dice.Sum(), NumberBet::Come));
        MoveBet(who, kDontCome, NumberRegion(dice.Sum(), NumberBet::DontCome));
    }
}

}  // namespace

void CRHandleResults(Dice dice) {
    const int nextPoint = PointAfter(dice, passPoint);
    if (passPoint != kNoPoint && nextPoint == kNoPoint) LiftMarker();
    for (int who = 0; who < kSeats; ++who) {
        if (player[who].ok) SettleSeat(who, dice);
    }
    // Stored only after the last seat, since Decide, WinAmount and the Come moves all read
    // passPoint as it was before the roll.
    passPoint = nextPoint;
    if (passPoint != kNoPoint) DrawMarker();
}

}  // namespace tarrowyn::craps
