#include "games/blackjack/settlement.h"

#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/options.h"
#include "games/blackjack/rules.h"
#include "games/blackjack/table.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/piles.h"

namespace tarrowyn::blackjack {
namespace {

// The stake left the bank when it was placed, so it comes back with the payoff.
void Pay(int slot, Money payoff) {
    const int owner = OwnerOf(slot);
    AddMoney(player[owner].winnings, std::int64_t{player[slot].wager} + payoff);
    cardtable::CreatePayoffStack(owner, payoff, kPayoffPile);
}

void CompareWithDealer(int slot) {
    PlayerStuff& hand = player[slot];
    hand.final = BJGrade(cardtable::CardsOf(hand));
    if (hand.final > player[kDealer].final) {
        ShowBanner(slot, cardtable::kWinBanner);
        Pay(slot, hand.wager);
    } else if (hand.final == player[kDealer].final) {
        ShowBanner(slot, kPushBanner);
        Pay(slot, 0);
    } else {
        ShowBanner(slot, kLoseBanner);
        TakeStake(slot);
    }
}

}  // namespace

void PayBJ(int who) {
    Pay(who, BlackjackPayoff(player[who].wager, option.payoff));
    DisplayBank(who);
}

void GetBJResult(int slot) {
    const PlayerStuff& hand = player[slot];
    // A bust was taken, and a blackjack paid, in the hand's own turn.
    if (!hand.ok || hand.bust || hand.bj) return;

    if (player[kDealer].bj) {
        // Nobody has had a turn, so this takes a player's blackjack too.
        TakeStake(slot);
    } else if (player[kDealer].bust) {
        cardtable::DrawBanner(cardtable::kWinBanner, kHandPlaces[slot].banner);
        Pay(slot, hand.wager);
    } else {
        CompareWithDealer(slot);
    }
}

}  // namespace tarrowyn::blackjack
