/*
 * Plays a computer seat's betting turn, which may place several bets, each paid from the bank and
 * added to what already lies on its region.
 */
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "games/craps/computer_rules.h"
#include "games/craps/felt.h"
#include "games/craps/racks.h"
#include "games/craps/turns.h"

namespace tarrowyn::craps {

void HandleComputerPlay(int who) {
    for (const BetKind kind : KindsToTry(passPoint)) {
        if (!FanciesBet(NPC[who], kind)) continue;
        const Money amount = CRGetComputerWagerAmount(NPC[who], player[who].bank, gMinimumBet);
        if (amount == 0) continue;
        // SetPile leaves the bank alone, so the stake is taken here, and the next kind is reckoned
        // on what remains.
        player[who].bank -= amount;

        // The pile is built anew for all that lies on the region.
        const int region = PickComputerRegion(kind, amount);
        Money total = BetsOf(who)[region].wager;
        AddMoney(total, amount);
        SetPile(who, region, SetBetChips(who, total));
    }
}

}  // namespace tarrowyn::craps
