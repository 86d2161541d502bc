/*
 * Moves a seat's chips between its rack, its stakes and its payoffs. The stacks are numbered in
 * one run, the rack first and the betting piles from kFirstBetStack on. SetBetChips takes chips
 * out of the rack, CreatePayoffStack adds the house's, and MoveWinningsChipsToStack sends both to
 * the rack and credits the bank. ClearBets must come after that, for it wipes the winnings.
 */
#include "games/cardtable/piles.h"

#include "common/framework/chips.h"
#include "common/framework/rack.h"
#include "common/framework/seats.h"

namespace tarrowyn::cardtable {
namespace {

// By image. Only the house has the last of them.
constexpr std::array<Money, kDenominations + 1> kPayoffChips{1, 5, 25, 100, 500, 5000};

void PlacePile(int who, int stack, Point topLeft) {
    PlaceStack(who, stack, RectAt(topLeft, kChipStackSize), topLeft + Point{0, kBottomChipRow});
}

void ReturnChipsToRack(PlayerStuff& seat) {
    for (const CHIP& pile : std::span(seat.chips).subspan(kFirstBetStack)) {
        for (const int image : std::span(pile.denom).first(pile.chipAmount)) {
            // The largest payoff chip has no pile in the rack, so it is left out. Its worth still
            // reaches the bank through the winnings.
            if (image < kDenominations) seat.chips[image].AddImage(image);
        }
    }
}

}  // namespace

void InitChipLocations(std::span<const PilePlaces> piles, int nrBettingAreas) {
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        // Runs on from the rack into the betting piles, so the order of `piles` fixes their stack
        // numbers.
        int stack = 0;
        for (const Point place : kRacks[who]) PlacePile(who, stack++, place);
        for (const PilePlaces& places : piles) PlacePile(who, stack++, places[who]);
        player[who].nrBettingAreas = nrBettingAreas;
        ReStackChips(who);
    }
}

int SetBetChips(int who, int stack, Money amount) {
    CHIP& pile = player[who].chips[stack];
    const int shownBefore = pile.chipAmount;
    for (const int denomination : TakeChipsFromRack(who, amount)) pile.AddImage(denomination);
    // The whole amount counts, even if the pile had no room to show every chip.
    AddMoney(pile.wager, amount);
    return pile.chipAmount - shownBefore;
}

void AddPayoffChips(CHIP& pile, Money amount) {
    // Largest first: 630 becomes 500, 100, 25 and 5. A full pile refuses the chip, which ends the
    // inner loop, and a payoff of zero adds none.
    for (int image = std::ssize(kPayoffChips) - 1; image >= 0; --image) {
        while (amount >= kPayoffChips[image] && pile.AddImage(image)) amount -= kPayoffChips[image];
    }
}

void CreatePayoffStack(int who, Money payoffAmount, int whichstack) {
    AddPayoffChips(player[who].chips[whichstack], payoffAmount);
    DrawStackOfChips(who, whichstack);
}

void MoveWinningsChipsToStack() {
    for (PlayerStuff& seat : std::span(player).first<kSeats>()) {
        if (seat.ok) ReturnChipsToRack(seat);
        // The winnings are not reset here, so a second call before ClearBets would pay them again.
        AddMoney(seat.bank, seat.winnings);
    }
}

void ClearBets(int who) {
    PlayerStuff& seat = player[who];
    seat.wager = 0;
    seat.winnings = 0;
    seat.chipsbet = {};
    for (int stack = kFirstBetStack; stack < kStacksPerSeat; ++stack) ClearStackData(who, stack);
}

}  // namespace tarrowyn::cardtable
