// The blackjack table's furniture, which every phase of a hand uses: buttons, cards, stakes and
// banners. A `slot` is any hand of layout.h, and `who` a seat.
#pragma once

#include "common/framework/money.h"
#include "games/cardtable/banner.h"

namespace tarrowyn::blackjack {

// Ticks for which a prompt stays, to be read.
inline constexpr int shortdelay = 12;
inline constexpr int mediumdelay = 24;

inline constexpr cardtable::Banner kBlackjackBanner{"#", Phrase::Blackjack, kRed, kBrightGreen, 4,
                                                    2};
inline constexpr cardtable::Banner kBustBanner{"$", Phrase::Bust, kSlate, kOrange};
inline constexpr cardtable::Banner kLoseBanner{"&", Phrase::Lose, kGold, kRed};
inline constexpr cardtable::Banner kPushBanner{"'", Phrase::Push, kRed, kGold};

void SetUpBettingButtons();
void SetUpInsuranceButtons();
void SetUpPlayingButtons();

// Draws every card of the hand face up.
void UpdateCards(int slot);
// Deals the card face up, and calls the hand's bust if that is what it brings.
void DealAndTestForBust(int slot, int card);
void ShowBanner(int slot, const cardtable::Banner& banner);

// Takes `amount` from the seat's bank and puts it on a pile, for all to see and hear.
void PlaceStake(int who, int pile, Money amount);
// The house takes the chips of a hand that has lost. The seat's other hand keeps its own.
void TakeStake(int slot);

}  // namespace tarrowyn::blackjack
