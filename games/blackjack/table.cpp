/*
 * Keeps the picture of the table in step with the money and cards in the records. Cards, banners
 * and wagers belong to a slot, but the bank and the chip piles belong to the owning seat, so
 * TakeStake goes through OwnerOf. DealAndTestForBust ties the parts together: it deals, tests, and
 * on a bust shows the banner and clears the stake.
 */
#include "games/blackjack/table.h"

#include "common/display/phase.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "common/link/link.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/rules.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/piles.h"

namespace tarrowyn::blackjack {
namespace {

// Menu, Options and Help, and above them the buttons from `first` to `last`.
void SetUpButtons(int first, int last, Mode mode) {
    SetGameButtons(bjButtons);
    // The prompts share one strip of the console, Yes lying over Hit and Stand, so everything
    // there goes off before the wanted buttons are shown.
    DisableButtons(kDoneButton, kContinueButton);
    ShowButtons(kMenuButton, kHelpButton);
    ShowButtons(first, last);
    gMode = mode;
}

}  // namespace

void SetUpBettingButtons() {
    SetUpButtons(kDoneButton, kChangeButton, Mode::Betting);
    // Comes last, because SetUpButtons has just shown the Options button again.
    LockOptionsInTournament();
}

void SetUpInsuranceButtons() {
    SetUpButtons(kYesButton, kNoThanksButton, Mode::Playing);
}

void SetUpPlayingButtons() {
    SetUpButtons(kHitButton, kSplitButton, Mode::Playing);
}

void UpdateCards(int slot) {
    const PlayerStuff& hand = player[slot];
    for (int n = 0; n < hand.nrcards; ++n) {
        DisplayCard(hand.cards[n], CardLocation(slot, n), Face::Up);
    }
}

void DealAndTestForBust(int slot, int card) {
    PlayerStuff& hand = player[slot];
    // The place uses the count before the card is added: a third card goes 24 to the right of the
    // first.
    cardtable::DealTo(hand, card, CardLocation(slot, hand.nrcards));
    hand.bust = TestForBust(cardtable::CardsOf(hand));
    if (!hand.bust) return;
    ShowBanner(slot, kBustBanner);
    // The dealer has no stake to lose.
    if (slot != kDealer) TakeStake(slot);
}

void ShowBanner(int slot, const cardtable::Banner& banner) {
    cardtable::AnnounceBanner(banner, kHandPlaces[slot].banner);
}

void PlaceStake(int who, int pile, Money amount) {
    player[who].bank -= amount;
    // In a linked game only the chips that a person has handled lie on the table.
    const int chips = link::IsLinked() ? 0 : cardtable::SetBetChips(who, pile, amount);
    DisplayBank(who);
    DrawPlayerChips(who);
    DrawBetChips(who);
    PlayChipsDown(chips);
}

void TakeStake(int slot) {
    const int who = OwnerOf(slot);
    ClearStackData(who, IsSplitSlot(slot) ? kSidePile : kBetPile);
    // Half of a doubled wager lies on the side pile. A split hand is never doubled, so the two
    // uses of that pile do not meet.
    if (player[slot].doubled) ClearStackData(who, kSidePile);
    DrawBetChips(who);
}

}  // namespace tarrowyn::blackjack
