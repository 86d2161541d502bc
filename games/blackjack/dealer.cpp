/*
 * Deals the opening cards, settles insurance and the dealer's blackjack, and plays out the
 * dealer's hand. The deal must come first, because CheckForDealerBJ reads both of the dealer's
 * cards; HandleBJDealer follows the seats' turns, which are played only when there was no
 * blackjack. The steps share the player slots, whose cards, stakes and flags carry the results of
 * one step to the next.
 */
#include "games/blackjack/dealer.h"

#include <string>

#include "common/display/cards.h"
#include "common/display/clocks.h"
#include "common/display/input_queue.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/seats.h"
#include "common/framework/table_events.h"
#include "common/link/link.h"
#include "common/link/linked_deal.h"
#include "games/blackjack/computer.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/rules.h"
#include "games/blackjack/table.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/table.h"

namespace tarrowyn::blackjack {
namespace {

using cardtable::Announce;
using cardtable::CardsOf;

constexpr std::string_view kDealerHas21 = "Dealer has 21.";
constexpr std::string_view kDealerHasPay = "Dealer has %s. Pay %s.";
constexpr std::string_view kInsurance = "Insurance?";
constexpr std::string_view kNoBlackjack = "No Blackjack.";

constexpr int kHoleCard = 0;
constexpr int kUpCard = 1;

// How long the leading station lets the others catch up before it sends a card.
constexpr int kNetworkPauseMs = 1000;
constexpr int kModemPauseMs = 100;

void PauseForOtherStations() {
    if (!link::IsLinked() || !link::IsLeader()) return;
    mydelay(link::IsModem() ? kModemPauseMs : kNetworkPauseMs);
}

// The leading station's card. The others' shoes are for the cards of their own seats' turns.
int DealSharedCard() {
    return DealLinkedCard(Shoes::LeaderOnly);
}

bool PersonInsures(int who) {
    // Someone who cannot afford the insurance sees the prompt for a moment but gets no buttons,
    // and the answer is no.
    if (InsuranceFor(player[who].wager) > player[who].bank) {
        DisplayPrompt(kInsurance);
        Delay(mediumdelay);
        ClearMessageArea();
        return false;
    }
    SetUpInsuranceButtons();
    DisplayPrompt(kInsurance);
    // Clicks made before the question was put must not answer it.
    FlushMouse();
    const bool accepted = DoDecide(who) == kYesButton;
    ClearAllMessages();
    return accepted;
}

// True when anyone has insured. A remote seat does so at its own station.
bool OfferInsurance() {
    Speak(Phrase::Insurance, Wait::Yes);
    bool anyoneInsured = false;
    for (int who = 0; who < kSeats; ++who) {
        PlayerStuff& seat = player[who];
        if (!seat.ok) continue;
        cardtable::DisplayNameAndBank(who);
        if (link::IsRemoteSeat(who)) continue;
        const bool insures = seat.human ? PersonInsures(who) : ComputerInsures(NPC[who], seat);
        seat.insurance = insures ? InsuranceFor(seat.wager) : 0;
        if (seat.insurance == 0) continue;
        PlaceStake(who, kSidePile, seat.insurance);
        anyoneInsured = true;
    }
    return anyoneInsured;
}

void TakeInsurance() {
    Announce(kNoBlackjack, Phrase::NoBlackjack);
    for (int who = 0; who < kSeats; ++who) {
        // Only the side pile goes; the main bets stay for the turns that follow.
        ClearStackData(who, kSidePile);
        DrawBetChips(who);
    }
}

void ShowDealerBJ() {
    UpdateCards(kDealer);
    Speak(Phrase::DealerHas, Wait::Yes);
    for (int who = 0; who < kSeats; ++who) {
        // The return goes straight to the bank, not through winnings. A seat without insurance
        // adds 0 and needs no test. The product is taken in 64 bits so that it cannot overflow
        // before AddMoney gets it.
        AddMoney(player[who].bank, std::int64_t{player[who].insurance} * kInsuranceReturn);
        ClearStackData(who, kSidePile);
    }
    ShowBanner(kDealer, kBlackjackBanner);
}

bool AnyHandStands() {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const PlayerStuff& hand = player[slot];
        // Split hands count too. A blackjack or a bust hand is already decided, so it gives the
        // dealer no reason to draw.
        if (slot != kDealer && hand.ok && !hand.bj && !hand.bust) return true;
    }
    return false;
}

void AnnounceTotal(int total) {
    if (total == kBestTotal) {
        Announce(kDealerHas21, Phrase::DealerHas21);
    } else {
        // With 18 the message reads "Dealer has 18. Pay 19." and the loop below speaks the rest of
        // it word by word. At 21 there is no higher total to pay.
        Announce(kDealerHasPay, Phrase::DealerHas,
                 {std::to_string(total), std::to_string(total + 1)});
        for (const Phrase word : {NumberPhrase(total), Phrase::Pay, NumberPhrase(total + 1)}) {
            Speak(word, Wait::Yes);
        }
    }
    Delay(shortdelay);
}

}  // namespace

void BJInitialDeal() {
    ClearAllMessages();
    for (const int n : {kHoleCard, kUpCard}) {
        // Each round ends with the dealer, and the slots after the dealer, which are for split
        // hands, get nothing here.
        for (int slot = 0; slot <= kDealer; ++slot) {
            if (!player[slot].ok) continue;
            // Without a modem, a linked leader pauses before each card of the first round; the
            // second round runs straight on.
            if (n == kHoleCard && !link::IsModem()) PauseForOtherStations();
            const Face face = slot == kDealer && n == kHoleCard ? Face::Down : Face::Up;
            cardtable::DealTo(player[slot], DealSharedCard(), CardLocation(slot, n), face);
        }
    }
}

bool CheckForDealerBJ() {
    PlayerStuff& dealer = player[kDealer];
    // The order matters: the seats are asked only under an ace, and they answer before the
    // dealer's hand is tested.
    const bool anyoneInsured = RankOf(dealer.cards[kUpCard]) == kAce && OfferInsurance();
    dealer.bj = TestForBJ(CardsOf(dealer));
    if (dealer.bj) {
        ShowDealerBJ();
    } else if (anyoneInsured) {
        TakeInsurance();
    }
    return dealer.bj;
}

void HandleBJDealer() {
    // With no hand left to beat, the dealer draws nothing and final keeps the 0 it was given
    // before the deal.
    if (!AnyHandStands()) return;
    PlayerStuff& dealer = player[kDealer];
    UpdateCards(kDealer);
    while (BJGrade(CardsOf(dealer)) < kDealerStandsOn) {
        PauseForOtherStations();
        DealAndTestForBust(kDealer, DealSharedCard());
    }
    // The total is stored even after a bust; only the announcement is held back.
    dealer.final = BJGrade(CardsOf(dealer));
    if (!dealer.bust) AnnounceTotal(dealer.final);
}

}  // namespace tarrowyn::blackjack
