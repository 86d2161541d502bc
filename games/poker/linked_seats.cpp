#include "games/poker/linked_seats.h"

#include <algorithm>

#include "common/display/clocks.h"
#include "common/display/memory_picture.h"
#include "common/framework/seats.h"
#include "common/link/link.h"
#include "games/poker/console.h"
#include "games/poker/deal.h"
#include "games/poker/hands.h"
#include "games/poker/pot.h"
#include "games/poker/prompts.h"

namespace tarrowyn::poker {
namespace {

constexpr int kSenderStaggerMs = 20;
constexpr int kReceiverStaggerMs = 10;
constexpr int kGlanceMs = 100;

// On a network each station waits by its number, so that they do not all want the token at once.
void Stagger(int msPerStation) {
    if (link::IsModem()) return;
    for (int station = 0; station < kSeats; ++station) {
        if (IsSeatedPerson(station)) mydelay(msPerStation * station);
    }
}

// The other station's record of the seat, which is left untouched: each caller takes from it only
// what that moment of the game can have changed.
std::optional<PlayerStuff> AwaitSeat(int who, std::optional<int> nrcards = std::nullopt) {
    PlayerStuff record = player[who];
    if (!link::AwaitRecord(who, who, nrcards)) return {};
    std::swap(record, player[who]);
    return record;
}

// Every station keeps its own pot, and so pays the seat's bet in for itself.
void PayUpTo(int who, Money wager) {
    const PlayerStuff& seat = player[who];
    const Money means = Saturate(std::int64_t{seat.wager} + std::max(seat.bank, 0));
    CallBet(who, std::clamp(wager, seat.wager, means));
}

void AnnounceTurn(int who, Money wagerBefore) {
    const Money rise = betting.CurrentWager - wagerBefore;
    if (rise > 0) {
        DisplayPokerWillMessage(who, wagerBefore == 0 ? kWillBet : kWillRaise, rise);
        Delay(kReadingPause);
        return;
    }
    const std::string_view stays = wagerBefore == 0 ? kWillCheck : kWillCall;
    DisplayPokerWillMessage(who, player[who].ok ? stays : kFoldedElsewhere);
    mydelay(kGlanceMs);
}

}  // namespace

void ShareTurn(int who) {
    link::ShareRecord(who);
    Stagger(kSenderStaggerMs);
    link::ShareNumber(betting.bettingptr);
    link::ShareNumber(betting.nrRaises);
}

void AwaitAnte(int who) {
    if (const std::optional<PlayerStuff> record = AwaitSeat(who)) PayUpTo(who, record->wager);
}

bool AwaitTurn(int who) {
    const std::optional<PlayerStuff> record = AwaitSeat(who);
    if (!record) return false;
    Stagger(kReceiverStaggerMs);
    const std::optional<int> bettingptr = link::AwaitNumber(who, 0, kSeats - 1);
    const std::optional<int> nrRaises = link::AwaitNumber(who, 0, kNoRaiseLimit);
    if (!bettingptr || !nrRaises) return false;

    const Money wagerBefore = betting.CurrentWager;
    PayUpTo(who, record->wager);
    betting.CurrentWager = std::max(wagerBefore, player[who].wager);
    betting.bettingptr = *bettingptr;
    betting.nrRaises = *nrRaises;
    player[who].ok = record->ok;
    if (!record->ok) ClearRect(CardRegion[who]);
    AnnounceTurn(who, wagerBefore);
    return true;
}

bool AwaitHand(const Variant& variant, int who) {
    const std::optional<PlayerStuff> record = AwaitSeat(who, kHandCards);
    if (!record) return false;
    player[who].cards = record->cards;
    player[who].nrcards = kHandCards;
    NoteCardsDealt(who);
    HideTheCards(variant, who);
    return true;
}

}  // namespace tarrowyn::poker
