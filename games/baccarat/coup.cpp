/*
 * Plays one coup of baccarat, from the first card to the call of the winner. PlayCoup deals two
 * cards to each hand, lets DrawThirdCard announce the totals and draw, and then compares what the
 * hands hold. The cards lie in the shared player array, and a Side only says which entry to use
 * and what the dealer says of it. The steps must keep their order, as each reads the cards left by
 * the one before.
 */
#include "games/baccarat/coup.h"

#include <string>

#include "common/display/clocks.h"
#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/seats.h"
#include "common/link/linked_deal.h"
#include "games/baccarat/layout.h"
#include "games/cardtable/hands.h"
#include "games/cardtable/table.h"

namespace tarrowyn::baccarat {
namespace {

// Ticks between one call and the next.
constexpr int kCallPause = 9;

// A prompt with %s needs a value, which SayTotal and SayNatural pass to Announce. Say passes none,
// so it is only for calls without %s.
struct Call {
    std::string_view prompt;
    Phrase phrase = Phrase::None;
};

// One of the two hands, and all that the dealer may say of it.
struct Side {
    int hand = 0;
    Call natural8;  // the phrase for a 9 is the next
    Call has;
    Call draws;
    Call stands;
    Call wins;
};

constexpr Side kPlayer{kPlayerHand,
                       {"The Player has a Natural %s.", Phrase::PlayerNatural8},
                       {"The Player has %s.", Phrase::PlayerHas},
                       {"The Player will draw.", Phrase::PlayerDraws},
                       {"The Player will stand.", Phrase::PlayerStands},
                       {"The Player wins!", Phrase::PlayerWins}};
constexpr Side kBanker{kBankerHand,
                       {"The Banker has a Natural %s.", Phrase::BankerNatural8},
                       {"The Banker has %s.", Phrase::BankerHas},
                       {"The Banker will draw.", Phrase::BankerDraws},
                       {"The Banker will stand.", Phrase::BankerStands},
                       {"The Banker wins!", Phrase::BankerWins}};
constexpr Call kTie{"There is a TIE!", Phrase::Tie};

int TotalOf(const Side& side) {
    return HandTotal(cardtable::CardsOf(player[side.hand]));
}

int Deal(const Side& side) {
    PlayerStuff& hand = player[side.hand];
    const int card = DealACard();
    // The card's place is worked out from the number of cards held before this one is added.
    cardtable::DealTo(hand, card, CardLocation(side.hand, hand.nrcards));
    return card;
}

void Say(const Call& call) {
    cardtable::Announce(call.prompt, call.phrase);
}

void SayTotal(const Side& side) {
    const int total = TotalOf(side);
    cardtable::Announce(side.has.prompt, side.has.phrase, {std::to_string(total)});
    Speak(NumberPhrase(total), Wait::Yes);
}

void SayNatural(const Side& side) {
    const int total = TotalOf(side);
    // A total of 8 adds 0 and keeps the phrase, and 9 adds 1 and takes the next. This needs the
    // phrase for each side's 9 to follow directly on that for its 8.
    const Phrase phrase = PhraseAfter(side.natural8.phrase, total - kLowestNatural);
    cardtable::Announce(side.natural8.prompt, phrase, {std::to_string(total)});
}

// Gives the third card, if one is drawn.
std::optional<int> DrawOrStand(const Side& side, bool draws) {
    // Stays empty when the side stands, which is how the Banker's rule learns that the Player took
    // no card.
    std::optional<int> card;
    Say(draws ? side.draws : side.stands);
    if (draws) {
        card = Deal(side);
        SayTotal(side);
    }
    Delay(kCallPause);
    return card;
}

void BCInitialDeal() {
    // The list holds copies of the sides, but each copy leads to the same hand in the player
    // array, so the second round adds to the first.
    for (const Side& side : {kPlayer, kBanker, kPlayer, kBanker}) Deal(side);
}

void DrawThirdCard() {
    for (const Side& side : {kPlayer, kBanker}) {
        // A natural on either side ends the drawing for both. The Player is looked at first, so if
        // both have one, only the Player's is announced; the winner still comes from the totals in
        // PlayCoup.
        if (!IsNatural(TotalOf(side))) continue;
        SayNatural(side);
        return;
    }
    for (const Side& side : {kPlayer, kBanker}) {
        SayTotal(side);
        Delay(kCallPause);
    }
    // The Player has to finish first, because the Banker's decision depends on the Player's third
    // card as well as on the Banker's own total.
    const std::optional<int> playersThirdCard = DrawOrStand(kPlayer, PlayerDraws(TotalOf(kPlayer)));
    DrawOrStand(kBanker, BankerDraws(TotalOf(kBanker), playersThirdCard));
}

}  // namespace

Spot PlayCoup() {
    ClearAllMessages();
    BCInitialDeal();
    DrawThirdCard();

    gMode = Mode::Idle;
    // The totals are taken afresh here, so that they include any third card.
    const Spot winner = WinningSpot(TotalOf(kPlayer), TotalOf(kBanker));
    Say(winner == Spot::Tie ? kTie : (winner == Spot::Player ? kPlayer : kBanker).wins);
    return winner;
}

}  // namespace tarrowyn::baccarat
